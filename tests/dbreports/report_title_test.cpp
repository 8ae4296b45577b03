/*
 * Checks the title line of a database report: first its text for the chosen radio buttons, dates
 * and language, then where it is written. The fixture fills the controls, the report state and a
 * fixed clock, and Title returns the string from RepTitleTextBD. The last test runs
 * BuildRepTitleBD and compares the report file and the lines handed to the CSV hook with that
 * string.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/dispatch/report_title.h"
#include "reports/page_geom.h"
#include "reports/report_state.h"
#include "report_db.h"
#include "shell/clock.h"
#include "shell/codec1251.h"

namespace {

using namespace dbreportstest;

// The report window of corrector ТАВО-1.01 N 000815 in database mode, the clock at
// 26.12.2024 10:15:30 and the report period March 2024.
class RepTitle : public ::testing::Test, public ReportDb {
 protected:
  RepTitle() {
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 12, 26), QTime(10, 15, 30))));
    rec().SetChecked(R::CheckBox_PrintBD, true);
    rec().SetText(R::DBText_TypeMesk, QStringLiteral(u"ТАВО-1.01"));
    rec().SetText(R::DBText_SerNum, QStringLiteral("000815"));
    // The pickers run from 01.03 to 02.03 while the report state below runs from 01.03 to 31.03,
    // so a title shows which source gave its dates; equal ranges would hide a mix-up.
    rec().SetText(R::DatePickerBeg, QStringLiteral("01.03.2024"));
    rec().SetText(R::TimePickerBeg, QStringLiteral("10:00"));
    rec().SetText(R::DatePickerEnd, QStringLiteral("02.03.2024"));
    rec().SetText(R::TimePickerEnd, QStringLiteral("09:59"));
    auto& r = ctx().Part<reports::ReportState>();
    r.RepDateBeg = QStringLiteral("01.03.2024");
    r.RepDateEnd = QStringLiteral("31.03.2024");
    r.RepMonthBeg = QStringLiteral("03.2024");
  }
  void Lang(int lang) { ctx().Part<reports::PageSetupState>().LangRep = quint8(lang); }
  // Radios are set in list order with no reset before them, so a group not named in the list keeps
  // the choice of an earlier call in the same test.
  QString Title(QList<R::Id> radios) {
    for (R::Id id : radios) rec().SetRadio(id);
    return dbreports::RepTitleTextBD(ctx());
  }
};

// The daily archive takes its dates from the report state, so RadioButton2 gives 03.2024; the
// hourly one with RadioButton1 takes the pickers, 01.03.2024 10:00 to 02.03.2024 09:59.
// RadioButton_Meas drops the leading slash and the archive name. Language 3 keeps the creation
// stamp for RadioButton_Quest but gives an empty title for the daily archive.
TEST_F(RepTitle, OfEachKindAndLanguage) {
  const struct {
    int lang;
    QList<R::Id> radios;
    const char16_t* title;
  } cases[] = {
      {2, {R::RadioButton_Quest}, u"/*опрос* Складен:26.12.2024 10:15:30/"},
      {1, {R::RadioButton_Quest}, u"/*запит* Складен:26.12.2024 10:15:30/"},
      {3, {R::RadioButton_Quest}, u"/ Складен:26.12.2024 10:15:30/"},
      {2, {R::RadioButton_Index, R::RadioButton_Cor}, u"/*перечень* Складен:26.12.2024 10:15:30/"},
      {2, {R::RadioButton_Index, R::RadioButton_Gas}, u"/*перечень*газ* Складен:26.12.2024 10:15:30/"},
      {2, {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay, R::RadioButton6},
       u"/суточ.архив*кор.* ТАВО-1.01 N 000815/период* с 01.03.2024 по 31.03.2024 Составлен:26.12.2024 10:15:30/"},
      {1, {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay, R::RadioButton2},
       u"/добов.архів*кор.* ТАВО-1.01 N 000815/місяць* за 03.2024 Складен:26.12.2024 10:15:30/"},
      {2, {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay, R::RadioButton1},
       u"/суточ.архив*кор.* ТАВО-1.01 N 000815/сутки* за 01.03.2024 г. Составлен:26.12.2024 10:15:30/"},
      {2, {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumHour, R::RadioButton1},
       u"/часов.архив*кор.* ТАВО-1.01 N 000815/сутки* c 01.03.2024 10:00 по 02.03.2024 09:59 Составлен:26.12.2024 10:15:30/"},
      {2, {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_Meas, R::RadioButton6},
       u"кор.* ТАВО-1.01 N 000815/период* с 01.03.2024 по 31.03.2024 Составлен:26.12.2024 10:15:30/"},
      {3, {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay, R::RadioButton6}, u""},
      {2, {R::RadioButton_Report}, u""},
  };
  for (const auto& c : cases) {
    Lang(c.lang);
    EXPECT_EQ(Title(c.radios), QString::fromUtf16(c.title));
  }
}

TEST_F(RepTitle, TheHourlyDayUsesALatinCAndThePeriodACyrillicOne) {
  Lang(2);
  const QString day = Title({R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumHour, R::RadioButton1});
  const QString period = Title({R::RadioButton_SumDay, R::RadioButton6});
  EXPECT_TRUE(day.contains(QStringLiteral("* c ")));
  // The escape spells out the Cyrillic letter because on screen it looks just like the Latin c
  // checked above.
  EXPECT_TRUE(period.contains(QString::fromUtf16(u"* \u0441 ")));
}

TEST_F(RepTitle, ShortAlarmsTakeThePickersRange) {
  Lang(2);
  // For the daily archive RadioButton6 ends at RepDateEnd, 31.03.2024; for alarms with this box
  // checked the same radio ends at the pickers' 02.03.2024 09:59.
  rec().SetChecked(R::CheckBox_ShortAl, true);
  EXPECT_EQ(Title({R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_Alar, R::RadioButton6}),
            QString::fromUtf16(u"/внешт.архив*кор.* ТАВО-1.01 N 000815/период* c 01.03.2024 10:00 по 02.03.2024 09:59 "
                               u"Составлен:26.12.2024 10:15:30/"));
}

// The report file (a cp1251 text) and the CSV slot see the title as the rules say.
TEST_F(RepTitle, GoesToTheReportAndToAnOpenCsvFile) {
  Lang(2);
  const QString path = Path(QStringLiteral("Text\\rep.txt"));
  // WriteOnly truncates the file, so each stage sees just what its own BuildRepTitleBD call wrote.
  auto openRep = [&] {
    ctx().shell.RepTextFile = std::make_unique<QFile>(path);
    ASSERT_TRUE(ctx().shell.RepTextFile->open(QIODevice::WriteOnly));
  };
  auto repText = [&] {
    ctx().shell.RepTextFile->close();
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return shell::FromCp1251(f.readAll());
  };
  QStringList csvLines;
  bool csvOpen = false;
  auto& csv = ctx().Part<dbreports::ReportCsvHooks>();
  csv.WrCsvLine = [&](const QString& line) { csvLines << line; };
  const QString title = Title({R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumDay, R::RadioButton6});

  openRep();
  // RepCsvOpen is still unset, which counts as no open CSV file: the checked box alone does not
  // keep the title out of the report.
  rec().SetChecked(R::cbSpecTab, true);
  dbreports::BuildRepTitleBD(ctx());
  EXPECT_EQ(repText(), title + QStringLiteral("\r\n"));
  EXPECT_TRUE(csvLines.isEmpty());

  csv.RepCsvOpen = [&] { return csvOpen; };
  // The hook reads csvOpen by reference and now answers true; with the box checked too, the title
  // goes to the CSV alone and the report stays empty.
  csvOpen = true;
  openRep();
  dbreports::BuildRepTitleBD(ctx());
  EXPECT_EQ(repText(), QString());
  EXPECT_EQ(csvLines, QStringList{title});

  openRep();
  // With the box cleared and the CSV open, both get the title. csvLines is not emptied between
  // stages, hence two entries below.
  rec().SetChecked(R::cbSpecTab, false);
  dbreports::BuildRepTitleBD(ctx());
  EXPECT_EQ(repText(), title + QStringLiteral("\r\n"));
  EXPECT_EQ(csvLines, (QStringList{title, title}));
}

}  // namespace
