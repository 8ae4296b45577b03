/*
 * Checks the list of parameters written to a PLH device, from the record of the parameters window
 * to the report on disk. ListWrittenPLH turns the record's texts into 16 rows of name and value,
 * and CloseListParPLH writes such rows to a text file and returns its path. The window joins both:
 * it shows the rows after opening and writes the report when it is closed. PlhNasList selects the
 * kind of list, which changes the first two names and the prefix of the report file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "archives/paged/rs_newc_record.h"
#include "devices/plh/list_par_plh.h"
#include "devices/plh/plh_state.h"
#include "devices/plh/ui/list_par_plh_window.h"
#include "params/correct_record.h"
#include "shell/clock.h"
#include "shell/codec1251.h"
#include "support/temp_home.h"

using namespace devices;

namespace {

class PlhList : public ::testing::Test {
 protected:
  PlhList() {
    // The clock is one minute ahead of the 08:06 in the record, so a result shows its source: the
    // date row uses the record, the report's file name uses the clock.
    ctx.SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2026, 12, 27), QTime(8, 7))));
    auto& cor = ctx.Part<params::CorrectRecord>();
    // Each field's control holds the field's number, so the order of the rows shows.
    const char* controls[] = {"LabeledEdit12", "LabeledEdit29", "LabeledEdit28", "ComboBox2", "leEIC", "ComboBox9",
                              "LabeledEdit6",  "LabeledEdit5",  "LabeledEdit10", "MaskEdit1", "MaskEdit3", "ComboBox3",
                              "LabeledEdit8",  "LabeledEdit9",  "cbTypeM",       "LabeledEdit7"};
    for (int f = 1; f <= 16; ++f) cor.SetText(QString::fromLatin1(controls[f - 1]), QString::number(f));
    // Replaces the number 10 that the loop has just put there, so field 10 appears in the list as
    // a date and time.
    cor.SetText(params::MaskEdit1, QStringLiteral("27.12.2026"));
    cor.SetText(params::MaskEdit2, QStringLiteral("08:06"));
    cor.SetText(params::StaticText1, QStringLiteral("170017"));
  }
  QStringList Column(const QList<PlhListRow>& rows, bool names) {
    QStringList out;
    for (const auto& [name, value] : rows) out << (names ? name : value);
    return out;
  }
  QString Relative(const QString& path) const { return QDir(home.Path(QStringLiteral("."))).relativeFilePath(path); }

  // Has to stay ahead of ctx, which is a reference obtained from it during construction.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
};

TEST_F(PlhList, RowsComeInTheListOrderWithTheValuesOfTheParametersWindow) {
  ctx.shell.LangUI = 2;
  ctx.Part<PlhState>().PlhNasList = 1;
  const QList<PlhListRow> rows = ListWrittenPLH(ctx);
  // The list order differs from the field order: field 9 comes sixth, ahead of 6, and field 7
  // follows 12. The eighth row joins the date and the time from two controls.
  EXPECT_EQ(Column(rows, false), (QStringList{"1", "2", "3", "4", "5", "9", "6", "27.12.2026 08:06", "11", "12", "7",
                                              "8", "13", "14", "15", "16"}));
  EXPECT_EQ(rows[7].first, QString::fromUtf16(u"Дата/Время"));
  EXPECT_EQ(rows[10].first, QString::fromUtf16(u"Макс. расход газа"));
}

TEST_F(PlhList, FieldsOneAndTwoAreNamedByTheListKind) {
  struct Case {
    int lang;
    bool nas;
    const char16_t* first;
    const char16_t* second;
  } cases[] = {
      {2, true, u"Лицевой счет", u"Населенный пункт"}, {2, false, u"Код предприятия", u"Предприятие"},
      {1, true, u"Особистий рахунок", u"Населений пункт"}, {1, false, u"Код підприємства", u"Підприємство"},
      {3, true, u"Personal account", u"Locality"},      {3, false, u"Company code", u"Company"},
  };
  for (const Case& c : cases) {
    ctx.shell.LangUI = quint8(c.lang);
    ctx.Part<PlhState>().PlhNasList = c.nas ? 1 : 0;
    const QStringList names = Column(ListWrittenPLH(ctx), true);
    EXPECT_EQ(names.value(0), QString::fromUtf16(c.first));
    EXPECT_EQ(names.value(1), QString::fromUtf16(c.second));
    EXPECT_EQ(names.size(), 16);
  }
}

TEST_F(PlhList, TheReportNamesTheListKindAndStaysInItsFolder) {
  ctx.shell.LangUI = 2;
  auto& cor = ctx.Part<params::CorrectRecord>();
  // Field 1 becomes part of the file name. The slashes and dots are each replaced by an
  // underscore, giving a____b, so the text cannot lead out of the report folder; inside the report
  // it stays unchanged.
  cor.SetText(QStringLiteral("LabeledEdit12"), QStringLiteral("a/../b"));
  ctx.Part<PlhState>().PlhNasList = 0;
  const QString first = CloseListParPLH(ctx, ListWrittenPLH(ctx));
  // The clock stands still, so the second report would get the same name; it receives the suffix
  // _2 and the first file is kept.
  const QString second = CloseListParPLH(ctx, ListWrittenPLH(ctx));
  EXPECT_EQ(Relative(first), QStringLiteral("PLH_CSV/Report/BYT_a____b_170017_271220260807.txt"));
  EXPECT_EQ(Relative(second), QStringLiteral("PLH_CSV/Report/BYT_a____b_170017_271220260807_2.txt"));
  const QStringList lines = shell::FromCp1251(home.Read(Relative(first))).split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.value(0), QString::fromUtf16(u"ПЛХ №170017"));
  // Names are padded to 20 characters, so that the values line up: 15 letters and spaces here plus
  // five blanks.
  EXPECT_EQ(lines.value(1), QString::fromUtf16(u"Код предприятия     a/../b"));
  EXPECT_EQ(lines.value(8), QString::fromUtf16(u"Дата/Время          27.12.2026 08:06"));
  // The title, the 16 rows and one more piece after the line end of the last row.
  EXPECT_EQ(lines.size(), 18);
}

TEST_F(PlhList, TheWindowShowsTheRowsAndWritesTheReportWhenEscClosesIt) {
  ctx.shell.LangUI = 3;
  ctx.Part<PlhState>().PlhNasList = 1;
  auto& rs = ctx.Part<archives::RsNewCRecord>();
  rs.SetItems(archives::RsNewCRecord::lbCorrDRN, {QStringLiteral("PLH-1.01    №170017  Gas customer")});
  rs.SetItemIndex(archives::RsNewCRecord::lbCorrDRN, 0);
  TfListParPLH window(ctx);
  window.show();
  auto* grid = window.findChild<QTableWidget*>(QStringLiteral("sgWinListParPLH"));
  ASSERT_NE(grid, nullptr);
  // The value cell of the last row shows that the whole grid has been filled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return grid->item(15, 1) != nullptr; }, 2000));
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Recorded parameters"));
  EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("lInfWrPLH"))->text(), QStringLiteral("PLH-1.01    №170017 ")) << "20 characters";
  EXPECT_EQ(grid->item(5, 1)->text(), QStringLiteral("9"));
  EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("Personal account"));
  EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
  QTest::keyClick(grid, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  // List kind 1 gives the prefix NAS instead of BYT, and the 1 after it is the value of field 1.
  EXPECT_TRUE(home.Exists(QStringLiteral("PLH_CSV/Report/NAS_1_170017_271220260807.txt")));
}

}  // namespace
