/*
 * Covers the files around the PLH group write window: the list file that picks CSV fields, the
 * subscriber and meter files, and the saved settings. Most tests write small files into a
 * temporary home, call the loaders and look at the window's record and its grid. The list file
 * must be loaded before the subscribers, because it sets the column count and field map by which
 * their lines are split. The last tests check the required fields and the hooks that open the
 * window and show the stop countdown.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "devices/plh/plh_meter_models.h"
#include "devices/plh/plh_register.h"
#include "devices/plh/plh_state.h"
#include "devices/uvor/uvor_hooks.h"
#include "devices/plh/subscriber_list.h"
#include "devices/plh/wr_pp_plh.h"
#include "devices/plh/wr_pp_record.h"
#include "devices/plh/wr_pp_settings.h"
#include "params/correct_record.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

using namespace devices;

namespace {

using R = WrPpRecord;

QByteArray Cp(const QString& text) { return shell::ToCp1251(text); }
// The last line is ended by CR LF too, so an empty last string adds an empty line to the file
// instead of vanishing.
QByteArray Lines(const QStringList& lines) { return Cp(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")); }

// A list file naming CSV fields, one a line, each with its comment.
QByteArray ListFile(const QList<int>& fields) {
  QStringList lines;
  for (int f : fields) lines << QString::number(f) + QStringLiteral(" // field");
  return Lines(lines);
}

class WrPpFiles : public ::testing::Test {
 protected:
  // Interface language 2 gives the Russian messages and address words that the tests expect; tests
  // of other languages set their own.
  WrPpFiles() { ctx.shell.LangUI = 2; }
  // The list, the subscriber CSV of the list kind and the window's load of both.
  void Load(bool nas, const QByteArray& list, const QByteArray& csv) {
    rec.SetChecked(R::rb_Physical, nas);
    rec.SetChecked(R::rb_Communal, !nas);
    home.Write(nas ? "PLH_CSV/LIST_NAS.000" : "PLH_CSV/LIST_BYT.000", list);
    home.Write("PLH_CSV/subscribers.csv", csv);
    // The path is given with a backslash and relative to the home, and the loader has to find the
    // file written above.
    rec.SetText(nas ? R::leFlPhysical : R::leFlCommunal, QStringLiteral("PLH_CSV\\subscribers.csv"));
    LoadListFilePLH(ctx, rec);
    LoadSubscribersPLH(ctx, rec);
  }
  // Cells are addressed by column, then row. Row 0 holds the headings and column 0 the row number.
  shell::GridModel& grid() { return rec.SG_PP(); }

  // Comes first because ctx refers into it, and rec and st are parts of ctx.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  WrPpRecord& rec = ctx.Part<WrPpRecord>();
  PlhState& st = ctx.Part<PlhState>();
};

TEST(PlhListFile, FieldNumberOfALine) {
  // The number is what stands before "//" once blanks are removed, so " 1 0//x" gives 10. A line
  // without the mark, or with no number before it, gives 0.
  struct Case {
    const char* line;
    int field;
  } cases[] = {{"2 // account", 2}, {" 1 0//x", 10}, {"7//", 7}, {"5", 0}, {"", 0}, {"x // y", 0}, {"// only", 0}};
  for (const Case& c : cases) EXPECT_EQ(ListFieldNumber(QString::fromUtf8(c.line)), c.field) << c.line;
}

TEST(PlhCsvLine, FieldsAreTakenAsSplittingAtTheDelimiterGivesThem) {
  // Cells come in the order of the CSV line, not of the map: {4, 2} on a;b;c;d gives b, d. Fields
  // that are empty or past the end of the line give empty cells, so a row has as many cells as the
  // map has fields.
  struct Case {
    QList<int> map;  // PlhFieldMap from line 1 of the list file
    QChar delim;
    const char* line;
    QStringList cells;  // after the row number
  } cases[] = {
      {{2, 4}, u';', "a;b;c;d;e", {"b", "d"}},
      {{4, 2}, u';', "a;b;c;d", {"b", "d"}},
      {{2, 4}, u';', "a;;c;", {"", ""}},
      {{1, 2}, u';', ";x", {"", "x"}},
      {{2, 4}, u';', "a", {"", ""}},
      {{1}, u';', "", {""}},
      {{3}, u';', "x;y;z;w", {"z"}},
      {{2}, u',', "a,b;c,d", {"b;c"}},
      {{1, 3}, u';', "p;;q;;", {"p", "q"}},
  };
  for (const auto& c : cases) {
    PlhState st;
    // Only this delimiter splits the line: with a comma, the second field of "a,b;c,d" is "b;c".
    st.CsvDelimPLH = c.delim;
    st.PlhColCount = qint16(c.map.size());
    // The map is used from slot 1, so its slots match the grid columns, column 0 being the row
    // number.
    for (int k = 0; k < c.map.size(); ++k) st.PlhFieldMap[size_t(k + 1)] = qint16(c.map[k]);
    EXPECT_EQ(ParseSubscriberLine(st, QString::fromUtf8(c.line), 7), (QStringList{"7"} + c.cells)) << c.line;
    // The appending form must leave what the list already holds and give the same cells as the
    // parsing form.
    QList<QString> appended{"before"};
    AppendSubscriberCells(st, QString::fromUtf8(c.line), 7, appended);
    EXPECT_EQ(appended, (QStringList{"before", "7"} + c.cells)) << c.line;
  }
}

TEST_F(WrPpFiles, ColumnsFollowTheLinesReadAndTheFieldOrderOfTheLine) {
  // The CSV has a heading only, so this load shows the columns alone: nine fields and the row
  // number make ten.
  Load(true, ListFile({1, 2, 3, 4, 5, 6, 7, 8, 9}), Lines({"head"}));
  EXPECT_EQ(grid().ColCount(), 10) << "nine lines, ten columns";
  EXPECT_EQ(grid().Cell(3, 0), QString::fromUtf16(u"населенный пункт"));
  EXPECT_EQ(grid().ColWidth(3), 220);
  const QByteArray csv = Lines({"a;b;c;d;e;f;g", "f1;f2;f3;f4;f5;f6;f7"});
  QList<QStringList> rows;
  // The same three fields listed forwards and backwards; the second load also replaces the first
  // in the same grid.
  for (const QList<int>& fields : {QList<int>{2, 5, 7}, QList<int>{7, 5, 2}}) {
    Load(true, ListFile(fields), csv);
    EXPECT_EQ(grid().ColCount(), 4);
    rows << grid().RowTexts(1);
  }
  EXPECT_EQ(rows[0], (QStringList{"1", "f2", "f5", "f7"}));
  EXPECT_EQ(rows[1], rows[0]) << "the same grid either way";
}

TEST_F(WrPpFiles, Cp1251CsvSkipsItsHeadingAndPrefixesTheSize) {
  // The two list kinds keep the meter size in different columns, and the bare 4 of the file must
  // appear there as G4.
  struct Case {
    bool nas;
    QList<int> fields;
    QString line;
    int sizeCol;
  } cases[] = {
      // Individuals: the size is column 10, here the last field of the line.
      {true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QString::fromUtf16(u"1001;56X;Київ;Шевченка;12.0;3,1;7.5;ГАЛУС;778;4"), 10},
      // Communal: the size is column 9, the serial number after it.
      {false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, QString::fromUtf16(u"K7;ТОВ Газ;56Y;Львів;Зелена;4;0;ГАЛУС;4;901"), 9},
  };
  for (const Case& c : cases) {
    // The heading holds a delimiter and Cyrillic text, so it would show up as a row of cells if it
    // were not skipped.
    Load(c.nas, ListFile(c.fields), Cp(QString::fromUtf16(u"Особовий;рахунок\r\n") + c.line + "\r\n"));
    EXPECT_EQ(grid().RowCount(), 2) << "the heading is skipped";
    EXPECT_EQ(grid().Cell(c.sizeCol, 1), QStringLiteral("G4"));
    EXPECT_EQ(grid().Cell(0, 1), QStringLiteral("1"));
  }
  // The grid still holds the communal case, the last of the loop, whose second field is the name.
  EXPECT_EQ(grid().Cell(2, 1), QString::fromUtf16(u"ТОВ Газ")) << "cp1251 text read back";
  Load(true, ListFile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       Cp(QString::fromUtf16(u"h\r\n1001;56X;Київ;Шевченка;12.0;3,1;7.5;ГАЛУС;778;4\r\n")));
  // Cells 4 to 7 are the street, house, fraction and apartment. The street stays whole, while 12.0
  // becomes 12, 3,1 becomes 3 and 7.5 becomes 7.
  EXPECT_EQ(grid().RowTexts(1).mid(4, 4), (QStringList{QString::fromUtf16(u"Шевченка"), "12", "3", "7"}))
      << "house, fraction and apartment before the first '.' or ','";
  Load(true, ListFile({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       Cp(QString::fromUtf16(u"h\r\n1001;56X;Київ;Шевченка;12;,1;7,.5;ГАЛУС;778;4\r\n")));
  // The cut is at the first mark of either kind: ",1" leaves nothing, and "7,.5" leaves 7.
  EXPECT_EQ(grid().RowTexts(1).mid(5, 3), (QStringList{"12", "", "7"})) << "no mark, a mark first, two marks";
}

TEST_F(WrPpFiles, MissingFilesAndShortLinesLeaveEmptyCells) {
  rec.SetChecked(R::rb_Physical, true);
  // No list file has been written yet, so the column count stays 0, and the grid keeps its heading
  // and one blank row.
  LoadListFilePLH(ctx, rec);
  LoadSubscribersPLH(ctx, rec);
  EXPECT_EQ(st.PlhColCount, 0);
  EXPECT_EQ(grid().RowCount(), 2);
  // Two lines follow the heading, the second of them empty. It still makes a row with its number,
  // and the short line is filled up with empty cells.
  Load(true, ListFile({1, 2, 3}), Lines({"h", "only one", ""}));
  EXPECT_EQ(grid().RowTexts(1), (QStringList{"1", "only one", "", ""}));
  EXPECT_EQ(grid().RowTexts(2), (QStringList{"2", "", "", ""}));
  // A longer list, then a shorter one: no row or text of the first stays.
  Load(true, ListFile({1, 2, 3}), Lines({"h", "a;b;c", "d;e;f", "g;h;i"}));
  EXPECT_EQ(grid().RowTexts(3), (QStringList{"3", "g", "h", "i"}));
  Load(true, ListFile({1, 2, 3}), Lines({"h", "x"}));
  EXPECT_EQ(grid().RowCount(), 2);
  EXPECT_EQ(grid().RowTexts(1), (QStringList{"1", "x", "", ""}));
  // With no subscriber at all, one blank row remains, and it has no row number, unlike the row of
  // an empty line.
  for (const QByteArray& csv : {QByteArray(), QByteArray("head only\r\n")}) {
    Load(true, ListFile({1, 2, 3}), csv);
    EXPECT_EQ(grid().RowCount(), 2) << csv.size();
    EXPECT_EQ(grid().RowTexts(1), (QStringList{"", "", "", ""})) << csv.size();
  }
}

TEST_F(WrPpFiles, FieldTextsOfTheCurrentRow) {
  const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  // The same field number reads different columns for the two list kinds: field 9, the meter
  // number, is the ninth column for individuals and the tenth for communal subscribers. Field 3
  // joins street, house and apartment with the words of the language and leaves out an apartment
  // of 0. An empty EIC gives "0", and a text of 40 characters comes back uncut.
  struct Case {
    bool nas;
    int lang;
    QString line;
    int field;
    QString text;
  } cases[] = {
      {true, 2, QString::fromUtf16(u"1001;56X;Київ;Мира;12;;0;M;778;4"), 3, QString::fromUtf16(u"ул.Мира д.12")},
      {true, 2, QString::fromUtf16(u"1001;56X;Київ;Мира;12;;7;M;778;4"), 3, QString::fromUtf16(u"ул.Мира д.12 кв. 7")},
      {true, 1, QString::fromUtf16(u"1001;56X;Київ;Мира;12;;7;M;778;4"), 3, QString::fromUtf16(u"вул.Мира буд. 12 кв. 7")},
      {true, 3, QString::fromUtf16(u"1001;56X;Київ;Мира;12;;7;M;778;4"), 3, QStringLiteral("st.Мира h. 12 ap. 7")},
      {true, 2, QString::fromUtf16(u"1001;56X;Київ;Мира;12;;7;M;778;4"), 1, QStringLiteral("1001")},
      {true, 2, QString::fromUtf16(u"1001;56X;Київ;Мира;12;;7;M;778;4"), 2, QString::fromUtf16(u"Київ")},
      {true, 2, QString::fromUtf16(u"1001;56X;Київ;Мира;12;;7;M;778;4"), 5, QStringLiteral("56X")},
      {true, 2, QString::fromUtf16(u"1001;56X;Київ;Мира;12;;7;M;778;4"), 9, QStringLiteral("778")},
      {true, 2, QString::fromUtf16(u"1001;;Київ;Мира;12;;7;M;778;4"), 5, QStringLiteral("0")},
      {false, 2, QString::fromUtf16(u"K7;ТОВ;56Y;Львів;Зелена;4;0;M;4;901"), 3, QString::fromUtf16(u"Львівул.Зелена д.4")},
      {false, 2, QString::fromUtf16(u"K7;ТОВ;56Y;Львів;Зелена;4;0;M;4;901"), 2, QString::fromUtf16(u"ТОВ")},
      {false, 2, QString::fromUtf16(u"K7;ТОВ;56Y;Львів;Зелена;4;0;M;4;901"), 5, QStringLiteral("56Y")},
      {false, 2, QString::fromUtf16(u"K7;ТОВ;56Y;Львів;Зелена;4;0;M;4;901"), 9, QStringLiteral("901")},
      {false, 2, QStringLiteral("K7;") + QString(40, u'x') + QStringLiteral(";56Y"), 2, QString(40, u'x')},
  };
  for (const Case& c : cases) {
    ctx.shell.LangUI = c.lang;
    Load(c.nas, ListFile(all), Lines({"h", c.line}));
    // The text is taken from the grid's current row, so the row has to be chosen after each load.
    grid().SetRow(1);
    EXPECT_EQ(FieldTextPLH(ctx, c.field), c.text) << c.line.toStdString() << " field " << c.field;
  }
}

// In hand mode the values come from the window's own input fields. No grid has been loaded here,
// and an empty meter number gives "0", not an empty text.
TEST_F(WrPpFiles, HandModeTakesItsOwnFields) {
  st.PlhHandMode = 1;
  rec.SetText(R::ePLH_rMark, QStringLiteral("77"));
  rec.SetText(R::ePLH_NumMeter, QString());
  EXPECT_EQ(FieldTextPLH(ctx, 1), QStringLiteral("77"));
  EXPECT_EQ(FieldTextPLH(ctx, 9), QStringLiteral("0"));
}

TEST_F(WrPpFiles, SearchNeedsTenCharactersInTheIndividualsList) {
  // Two rows carry the same ten-character account, to show that the search stops at the first of
  // them.
  Load(true, ListFile({1, 2}), Lines({"h", "123456789;a", "1234567890;b", "1234567890;c"}));
  struct Case {
    const char* text;
    bool found;
    // The row carries over from case to case: nine characters leave it at 0, the match moves it to
    // 2, and the account that is not found leaves it at 2.
    int row;
  } cases[] = {{"123456789", false, 0}, {"1234567890", true, 2}, {"9999999999", false, 2}};
  grid().SetRow(0);
  for (const Case& c : cases) {
    rec.SetText(R::lePhysicalScan, QString::fromUtf8(c.text));
    EXPECT_EQ(SearchSubscriberPLH(ctx, rec), c.found) << c.text;
    EXPECT_EQ(grid().Row(), c.row) << c.text;
  }
  // Loads the communal list, where two characters are enough for a search.
  Load(false, ListFile({1, 2}), Lines({"h", "K1;a", "K2;b"}));
  rec.SetText(R::lePhysicalScan, QStringLiteral("K2"));
  EXPECT_TRUE(SearchSubscriberPLH(ctx, rec)) << "the communal list takes any text";
  EXPECT_EQ(grid().Row(), 2);
}

// The meter types come from the file named in leFlMeter, every line a heading too, keyed by
// fields 3 and 4; choosing one fills the flows from its line. A named file that gives no type
// is named in a message with the reason, and the list stays empty.
TEST_F(WrPpFiles, MeterModelsComeFromTheNamedFileOrAMessageSaysWhyNot) {
  const QStringList meters = {QString::fromUtf16(u"N;Название;Тип;имп/м3;Qmax;Qmin;Qtrn;Qtrs"),
                              QString::fromUtf16(u"1;Самгаз RS;G4;100;6;0,04;0,6;0,008"),
                              QString::fromUtf16(u"2;ВК G6;G6; 10 ;10;0,06;1;0,012")};
  home.Write("PLH_CSV/meters.csv", Lines(meters));
  // This file has no heading and uses commas. Its separator is entered as " , " below, so blanks
  // around the mark must not count.
  home.Write("PLH_CSV/comma.csv", Lines({"1,a,G2,5,100,2.5,0.016,0.25,0.003"}));
  home.Write("PLH_CSV/empty.csv", QByteArray());
  // A folder with a file's name exists but cannot be read as a file, which must give another
  // reason than a missing one.
  QDir().mkpath(home.Path("PLH_CSV/folder.csv"));
  // A model is field 3, a blank and field 4 exactly as they stand in the file, so " 10 " gives "G6
  // 10 " with its blanks kept. An empty file name gives an empty list without a message.
  struct Case {
    const char* file;
    const char* separator;
    QStringList models;
    const char* message;  // empty: none
  } cases[] = {
      {"PLH_CSV\\meters.csv", ";", {QString::fromUtf16(u"Тип имп/м3"), "G4 100", "G6  10 "}, ""},
      {"PLH_CSV\\comma.csv", " , ", {"G2 5"}, ""},
      {"", ";", {}, ""},
      {"PLH_CSV\\missing.csv", ";", {}, "missing.csv\" не найден: список \"Тип счетчика\" пуст."},
      {"PLH_CSV\\folder.csv", ";", {}, "folder.csv\" не читается"},
      {"PLH_CSV\\empty.csv", ";", {}, "empty.csv\" не содержит ни одной строки"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    home.ui().messages.clear();
    rec.SetText(R::leFlMeter, QString::fromUtf8(c.file));
    rec.SetText(R::leDel_CSV, QString::fromUtf8(c.separator));
    LoadMeterModelsPLH(ctx, rec);
    EXPECT_EQ(rec.Items(R::cbTypeMeter), c.models);
    if (!*c.message) {
      EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join(" | ").toStdString();
      continue;
    }
    ASSERT_EQ(home.ui().messages.size(), 1);
    const QString& box = home.ui().messages[0];
    // The message shows the full path in the platform's own form, so the operator sees which file
    // was looked for.
    EXPECT_TRUE(box.startsWith(QString::fromUtf16(u"Файл параметров счетчиков \"") +
                               QDir::toNativeSeparators(home.Path("PLH_CSV/"))))
        << box.toStdString();
    EXPECT_TRUE(box.contains(QString::fromUtf8(c.message))) << box.toStdString();
  }

  rec.SetText(R::leFlMeter, QStringLiteral("PLH_CSV\\meters.csv"));
  rec.SetText(R::leDel_CSV, QStringLiteral(";"));
  LoadMeterModelsPLH(ctx, rec);
  // Marks the four flows so that one the choice fails to fill would still show x.
  for (R::Id id : {R::leQmax, R::leQmin, R::leQtrn, R::leQtrs}) rec.SetText(id, QStringLiteral("x"));
  // Index 0 is the heading line, which is an entry of the list too, so index 1 is the G4 line of
  // the file.
  rec.SetItemIndex(R::cbTypeMeter, 1);
  rec.SetText(R::cbTypeMeter, QStringLiteral("G4 100"));
  MeterModelChosenPLH(ctx, rec);
  // Fields 5 to 8 of the line, taken as written with their decimal commas.
  EXPECT_EQ((QStringList{rec.Text(R::leQmax), rec.Text(R::leQmin), rec.Text(R::leQtrn), rec.Text(R::leQtrs)}),
            (QStringList{"6", "0,04", "0,6", "0,008"}));
  // The file changed since the list was loaded: the line of the index has another key.
  home.Write("PLH_CSV/meters.csv", Lines({meters[0], meters[2]}));
  rec.SetItemIndex(R::cbTypeMeter, 1);
  rec.SetText(R::cbTypeMeter, QStringLiteral("G4 100"));
  MeterModelChosenPLH(ctx, rec);
  EXPECT_EQ(rec.Text(R::leQmax), QStringLiteral("6")) << "nothing taken from another model's line";
}

TEST_F(WrPpFiles, SettingsRoundTripWithoutThePassword) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  // These two controls of the parameters window, not the settings file, supply cbWinterSum and
  // cbTypeMeter when the settings are read.
  cor.SetText(QStringLiteral("ComboBox3"), QString::fromUtf16(u"ВЫКЛ."));
  cor.SetText(QStringLiteral("ComboBox2"), QStringLiteral("G4 100"));
  const std::pair<R::Id, QString> values[] = {
      {R::leFlPhysical, "PLH_CSV\\nas.csv"}, {R::leFlCommunal, "PLH_CSV\\byt.csv"}, {R::leFlMeter, "PLH_CSV\\m.csv"},
      {R::leDel_CSV, ","},                   {R::meContTm, "07:00"},               {R::cbTypeOutM, "Самгаз"},
      {R::cbKimp, "10"},                     {R::leQmax, "6"},                     {R::leQmin, "0.04"},
      {R::leQtrn, "0.6"},                    {R::leQtrs, "0.008"},                 {R::leMeter, "12"},
      {R::cbTypeR, "G4"},
  };
  for (const auto& [id, text] : values) rec.SetText(id, text);
  rec.SetChecked(R::rb_Communal, true);
  rec.SetChecked(R::chSetTM_IBM, true);
  rec.SetText(R::leSetPass_Adm, QStringLiteral("6173"));
  ASSERT_TRUE(WriteWrPpSettings(ctx, rec, false));
  const QStringList lines = shell::FromCp1251(home.Read("Work/PP_PLH.000")).split(QStringLiteral("\r\n"));
  // Splitting after the final CR LF gives one empty piece more than there are lines.
  EXPECT_EQ(lines.size(), 19) << "18 lines, each ended by CR LF";
  // The sixth line is the password's place. It stays in the file, empty, so the lines after it
  // keep their positions.
  EXPECT_EQ(lines.value(5), QString()) << "the password is not kept";
  EXPECT_FALSE(home.Read("Work/PP_PLH.000").contains("6173"));
  // Clears the record, so the texts found afterwards must have come from the reading.
  rec.Reset();
  ReadWrPpSettings(ctx, rec, false);
  for (const auto& [id, text] : values) EXPECT_EQ(rec.Text(id), text) << rec.Name(id).toStdString();
  EXPECT_TRUE(rec.Checked(R::rb_Communal));
  EXPECT_FALSE(rec.Checked(R::rb_Physical));
  EXPECT_TRUE(rec.Checked(R::chSetTM_IBM));
  EXPECT_EQ(rec.Text(R::leSetPass_Adm), QString());
  EXPECT_EQ(rec.Text(R::cbWinterSum), QString::fromUtf16(u"ВЫКЛ.")) << "from the parameters window";
  EXPECT_EQ(rec.Text(R::cbTypeMeter), QStringLiteral("G4 100"));
  EXPECT_EQ(st.MeterTypePLH, QStringLiteral("G4 100"));
}

TEST_F(WrPpFiles, AnOlderFilesPasswordIsTakenAndRewrittenEmpty) {
  // The group write and the hand mode each have a settings file of their own, with the same order
  // in the first lines.
  for (bool hand : {false, true}) {
    const char* name = hand ? "Work/PPh_PLH.000" : "Work/PP_PLH.000";
    // Nine lines are fewer than the group file gets when written, so reading must cope with a file
    // that ends early. The password stands in the sixth.
    home.Write(name, Lines({" 1 ", "a.csv", "b.csv", "m.csv", ";", "4321", "1", "09:00", "x"}));
    rec.Reset();
    ReadWrPpSettings(ctx, rec, hand);
    EXPECT_EQ(rec.Text(R::leSetPass_Adm), QStringLiteral("4321"));
    EXPECT_TRUE(rec.Checked(R::rb_Communal)) << "\" 1 \" without blanks";
    // Rewriting is what removes the password from the file; the other texts, such as a.csv, must
    // survive it.
    ASSERT_TRUE(WriteWrPpSettings(ctx, rec, hand));
    const QStringList lines = shell::FromCp1251(home.Read(name)).split(QStringLiteral("\r\n"));
    // One more than the lines written: 9 for the hand mode and 18 for the group write.
    EXPECT_EQ(lines.size(), hand ? 10 : 19) << name;
    EXPECT_EQ(lines.value(5), QString()) << name;
    EXPECT_EQ(lines.value(1), QStringLiteral("a.csv"));
  }
}

TEST_F(WrPpFiles, CheckFieldsNamesTheFirstEmptyOfItsTen) {
  // The ten controls the check requires; each case fills them with 1 except those it leaves blank.
  const R::Id order[] = {R::cbTypeMeter, R::cbKimp, R::leQtrn, R::leQmax, R::leQmin, R::meContTm,
                         R::cbWinterSum, R::leQtrs, R::cbTypeOutM, R::leMeter};
  struct Case {
    QList<R::Id> empty;
    const char* name;
  } cases[] = {
      {{R::leMeter}, "Показания счетчика"},
      {{R::leQtrs, R::leQmax}, "Макс. расход газа"},
      {{R::cbTypeOutM, R::cbTypeMeter}, "Тип счетчика"},
      {{R::meContTm, R::leQtrn}, "Контрактн. время"},
      {{R::cbKimp}, "Коэфф.преобраз."},
  };
  for (const Case& c : cases) {
    // Two blanks stand for an empty field, so the check must not take blanks for a value.
    for (R::Id id : order) rec.SetText(id, c.empty.contains(id) ? QStringLiteral("  ") : QStringLiteral("1"));
    home.ui().messages.clear();
    EXPECT_FALSE(CheckFieldsPLH(ctx, rec));
    // One message even when two fields are blank: with leQtrs and leQmax both empty, only the
    // maximum flow is named.
    ASSERT_EQ(home.ui().messages.size(), 1);
    EXPECT_EQ(home.ui().messages[0], QString::fromUtf16(u"Ошибка данных: \"") + QString::fromUtf8(c.name) + u'"');
  }
  for (R::Id id : order) rec.SetText(id, QStringLiteral("1"));
  home.ui().messages.clear();
  EXPECT_TRUE(CheckFieldsPLH(ctx, rec));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

}  // namespace

namespace {

// The slots the group write window serves: the exchange window's button opens it in the mode
// its question chose, and the modem stop's countdown shows in lStopMod only while it is open.
TEST(WrPpSlots, TheButtonChoosesTheModeAndTheCountdownShowsWhileOpen) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  // Installs the hooks called below; ShowWrPP_PLH and ShowStopSec are reached through them.
  RegisterPlh(ctx);
  for (quint8 answer : {quint8(0), quint8(1)}) {
    ctx.Part<archives::ExchWindowState>().FromFileAnswer = answer;
    ctx.Part<archives::ExchWindowHooks>().ShowWrPP_PLH();
    // The answer is handed over in PlhHandMode, not in the window's opening: both openings below
    // are recorded with the same 0.
    EXPECT_EQ(ctx.Part<PlhState>().PlhHandMode, answer);
  }
  EXPECT_EQ(home.ui().opened, QStringList({"TfWrPP_PLH:0", "TfWrPP_PLH:0"}));
  auto& rec = ctx.Part<R>();
  // A reference to the hook, so the calls below run the function RegisterPlh put there.
  auto& stopSec = ctx.Part<UvorHooks>().ShowStopSec;
  stopSec(12);
  EXPECT_FALSE(rec.Visible(R::lStopMod)) << "the window is closed";
  // Stands for the opened window; the same call that showed nothing before must now show the
  // seconds.
  ctx.Part<PlhState>().PlhFormOpen = 1;
  stopSec(12);
  EXPECT_TRUE(rec.Visible(R::lStopMod));
  EXPECT_EQ(rec.Text(R::lStopMod), QStringLiteral("12"));
  // Zero means the countdown is over, so the label is hidden rather than left showing 0.
  stopSec(0);
  EXPECT_FALSE(rec.Visible(R::lStopMod));
}

}  // namespace
