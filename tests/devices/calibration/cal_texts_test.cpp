/*
 * Checks the text side of calibration: four-byte coefficients shown as numbers, Kq turned into
 * percent and back, strict parsing of typed text, the map from items to grid cells, and the cell
 * editor that joins these. The fixture tests put raw bytes into ps or text into the grids and read
 * back what a user would see. The parser and table tests are pure functions and need no context.
 */
#include <cmath>
#include <limits>

#include "cal_fixture.h"
#include "devices/calibration/cal_editor.h"
#include "devices/calibration/cal_hooks.h"
#include "devices/calibration/cal_tables.h"
#include "devices/calibration/cal_texts.h"
#include "params/params_hooks.h"

using namespace devices;

namespace {

class CalTexts : public caltest::CalFixture {};

// The index passed in counts from 1, so table entry 0 is shown for 1, and 29 lies past the 28
// entries. NaN, infinity, a short entry and an index out of range all show "0" instead of failing.
TEST_F(CalTexts, CoefficientEntriesAreShownWithSixDigits) {
  // Low byte first this is 0x3F804B5E: 1 + 19294 / 8388608, about 1.0023000, which six digits
  // print as 1.0023.
  ps.CoefTabJLR[0] = caltest::Hex("5e4b803f");
  ps.CoefTabJLR[1] = shell::SingleToStr4(std::numeric_limits<float>::quiet_NaN());
  // The explicit length keeps the leading zero bytes. fromRawData does not copy, which works here
  // because a string literal lives as long as the program.
  ps.CoefTabJLR[2] = QByteArray::fromRawData("\x00\x00\x80\x7f", 4);  // infinity
  ps.CoefTabJLR[3] = QByteArray("\x01", 1);                           // short entry
  ps.CoefTabK300[0] = shell::SingleToStr4(0.0123456789f);
  ps.CoefTabK300[1] = shell::SingleToStr4(1.5e-7f);
  EXPECT_EQ(CoefTextJLR(ctx, 1), "1.0023");
  EXPECT_EQ(CoefTextJLR(ctx, 2), "0");
  EXPECT_EQ(CoefTextJLR(ctx, 3), "0");
  EXPECT_EQ(CoefTextJLR(ctx, 4), "0");
  EXPECT_EQ(CoefTextJLR(ctx, 29), "0");
  EXPECT_EQ(CoefTextK300(ctx, 1), "0.0123457");
  EXPECT_EQ(CoefTextK300(ctx, 2), "1.5E-7");
}

TEST_F(CalTexts, PercentAndKqConvertEachOther) {
  const struct {
    const char* kq;
    const char* percent;
  } kCases[] = {{"1.0023", "0.2300"}, {"abc", "-100.0000"}, {"1.05", "5.0000"}, {"0.5", "-50.0000"}};
  for (const auto& c : kCases) EXPECT_EQ(PercentText(ctx, c.kq), c.percent) << c.kq;
  EXPECT_EQ(KqOfPercentText(ctx, "-50"), "0.50000");
  EXPECT_EQ(KqOfPercentText(ctx, "5"), "1.05000");
}

// The first byte of the parameter is the index. Indexes 7 and 8 and an empty parameter give empty
// text, while a one-byte parameter is still accepted.
TEST_F(CalTexts, NominalSizeByIndexOfParameterFive) {
  const char* const kSizes[] = {"50", "80", "100", "120", "150", "200", "300", "", ""};
  for (int i = 0; i < 9; ++i) {
    ps.ParamTable[5] = QByteArray(1, char(i)) + QByteArray(3, '\0');
    EXPECT_EQ(SizeTextK300(ctx), kSizes[i]) << i;
  }
  ps.ParamTable[5].clear();
  EXPECT_EQ(SizeTextK300(ctx), "");
  ps.ParamTable[5] = QByteArray(1, char(2));
  EXPECT_EQ(ctx.Part<params::Hooks>().Z300DiameterText(), "100");
}

// Blanks around the number are allowed, but the rest must be one complete decimal number with a
// point. 1e39 is well formed yet refused, because a float ends near 3.4e38.
TEST(StrictSingle, TakesOnlyWholeNumbers) {
  const struct {
    const char* text;
    bool ok;
    float value;
  } kCases[] = {{"1.0", true, 1.0f},   {" -0.5 ", true, -0.5f}, {"+.5", true, 0.5f}, {"1e3", true, 1000.0f},
                {"2.5E-2", true, 0.025f}, {"7.", true, 7.0f},  {"1.2.3", false, 0}, {"", false, 0},
                {"   ", false, 0},     {"abc", false, 0},      {"1E", false, 0},   {"-", false, 0},
                {".", false, 0},       {"1,5", false, 0},      {"inf", false, 0},  {"nan", false, 0},
                {"1e39", false, 0},    {"1-2", false, 0}};
  for (const auto& c : kCases) {
    const auto v = StrictSingle(QString::fromLatin1(c.text));
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    if (c.ok && v) {
      EXPECT_FLOAT_EQ(*v, c.value) << c.text;
    }
  }
}

// Items 157 to 184 are parameters 208 to 235, laid out in column pairs: with n = item - 157, the
// column is n % 2 + 1 and the row is n % 14 / 2 + 1. Item 170 has n = 13, so column 2, row 7, and
// item 171 starts the next grid. K300 puts the same parameters one grid higher. An item without a
// cell gives a default CalCell.
TEST(CalTables, ItemsMapToParametersAndCells) {
  const struct {
    int item;
    CalCell jlr, k300;
  } kCases[] = {{145, {}, {193, 1, 1, 0}},         {152, {}, {200, 1, 1, 7}},         {153, {}, {202, 0, 0, 0}},
                {156, {}, {206, 0, 0, 0}},         {157, {208, 1, 1, 1}, {208, 2, 1, 1}}, {158, {209, 1, 2, 1}, {209, 2, 2, 1}},
                {170, {221, 1, 2, 7}, {221, 2, 2, 7}}, {171, {222, 2, 1, 1}, {222, 3, 1, 1}}, {184, {235, 2, 2, 7}, {235, 3, 2, 7}},
                {185, {}, {}}};
  for (const auto& c : kCases) {
    const CalCell j = JlrItemCell(c.item), k = K300ItemCell(c.item);
    EXPECT_EQ(std::tie(j.param, j.grid, j.col, j.row), std::tie(c.jlr.param, c.jlr.grid, c.jlr.col, c.jlr.row)) << c.item;
    EXPECT_EQ(std::tie(k.param, k.grid, k.col, k.row), std::tie(c.k300.param, c.k300.grid, c.k300.col, c.k300.row)) << c.item;
  }
  for (int id = kJlrFirstId; id <= kJlrLastId; ++id) EXPECT_EQ(JlrIdCell(id).param, JlrItemCell(id + 74).param);
  // Items 153 and 156 have a parameter but grid 0, so stepping on from 152 lands on 157, the first
  // coefficient cell.
  EXPECT_EQ(NextK300Item(152), 157);
  EXPECT_EQ(NextK300Item(157), 158);
}

// The fixed width holds in both languages, and a row past the eighth gives empty text. The two
// trailing blanks in the first prefix belong to the padding.
TEST(CalTables, ConstantNamesArePaddedTo58) {
  for (int row = 0; row < 8; ++row)
    for (int lang : {1, 2}) EXPECT_EQ(K300ConstName(row, lang).size(), 58) << row;
  EXPECT_TRUE(K300ConstName(0, 2).startsWith(QStringLiteral("Размер тела обтекания - d20(м)  ")));
  EXPECT_TRUE(K300ConstName(5, 1).startsWith(QStringLiteral("Поправочний коэфіцієнт, що враховує в\"язкість газу Kqавт")));
  EXPECT_EQ(K300ConstName(8, 2), "");
}

// The editor keeps Kq and "%" of the row in step; Esc (nothing given back) changes nothing.
TEST_F(CalTexts, CellEditorKeepsKqAndPercentInStep) {
  // Column 2 holds Kq and column 3 the percent. The edited cell keeps the text as typed ("-50"),
  // while its partner gets the formatted result ("0.50000"). Refused text leaves both cells as
  // they were.
  shell::GridModel& g = jlr.Grid("StringGrid1");
  const struct {
    int col;
    const char* typed;  // nullptr: Esc
    const char* kq;
    const char* percent;
    const char* range;
  } kCases[] = {{2, "1.05", "1.05", "5.0000", "\"0.5\" - \"1.05\""},
                {3, "-50", "0.50000", "-50", "\"-50%\" - \"+5%\""},
                {2, nullptr, "1.0023", "0.2300", "\"0.5\" - \"1.05\""},
                {2, "1.2.3", "1.0023", "0.2300", "\"0.5\" - \"1.05\""}};
  for (const auto& c : kCases) {
    // Both cells are set again for each case, since an accepted edit in the case before has
    // changed them.
    g.SetCell(2, 3, "1.0023");
    g.SetCell(3, 3, "0.2300");
    QString shownRange;
    // The hook takes the place of the editor window and runs inside EditJlrCell, so the range and
    // the starting text have to be captured here.
    ctx.Part<CalHooks>().ShowEditJLR = [&] {
      shownRange = ctx.Part<CalEditState>().RangeLabel;
      EXPECT_EQ(ctx.Part<CalEditState>().EditText, g.Cell(c.col, 3));
      if (c.typed) EditorEnter(ctx, c.typed);
    };
    EditJlrCell(ctx, "StringGrid1", c.col, 3);
    EXPECT_EQ(g.Cell(2, 3), c.kq) << c.typed;
    EXPECT_EQ(g.Cell(3, 3), c.percent) << c.typed;
    EXPECT_EQ(shownRange, c.range);
  }
  EXPECT_FALSE(EditorEnter(ctx, "1.2.3"));
  EXPECT_FALSE(EditorEnter(ctx, ""));
  EXPECT_TRUE(EditorEnter(ctx, "0.98"));
}

}  // namespace
