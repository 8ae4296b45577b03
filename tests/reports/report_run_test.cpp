/*
 * Follows a report from BeginReport through its lines to FinishReport, with RepDay in the test
 * home folder as the text between the steps. BeginReport may refuse because of the dates, missing
 * data or unread parameters, and then no file stays open. Lines go through the WrRepLine hook, and
 * FinishReport closes the file before the output that the mode asks for: mode 1 fills the preview,
 * mode 3 splits the text into sheets and starts the timer for the print dialog.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "reports/page_split.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports_fixture.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/report_file.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;

class ReportRun : public ReportsTest {
 protected:
  // A test that needs the footer or the data check puts its own function in the hook after this
  // has run.
  void SetUp() override {
    SetGeom(20, 80, 5, 3, 3);
    SetPeriod(QStringLiteral("05.03.2024"), QStringLiteral("05.03.2024"));
    // The run's own lines: the corrector footer has its own tests.
    ctx().Part<reports::ReportHooks>().PrRepFooter = nullptr;
    // The archives hold the period: the period check has its own tests.
    ctx().Part<reports::ReportHooks>().PeriodHasData = [] { return true; };
  }
  void SetPeriod(const QString& from, const QString& to) {
    rec().SetText(R::DatePickerBeg, from);
    rec().SetText(R::DatePickerEnd, to);
  }
  void Write(const QStringList& lines) {
    for (const QString& l : lines) shell::Call(ctx().Part<shell::Hooks>().WrRepLine, l);
  }
};

// An empty message stands for no message, since value(0) of an empty list gives an empty string.
struct PeriodCase {
  const char* name;
  R::Id kind;
  const char* from;
  const char* to;
  bool opens;
  const char* message;
};

TEST_F(ReportRun, PeriodsAreCheckedOnlyForThePeriodKind) {
  // Only the order of the two dates depends on the kind: 05.03 to 04.03 is refused for
  // RadioButton6 and opens for the month and day kinds. An impossible date such as 32.01.2024 is
  // refused under the month kind too, and a start in 1999 counts as a format error.
  const PeriodCase cases[] = {
      {"equal dates", R::RadioButton6, "05.03.2024", "05.03.2024", true, ""},
      {"end a day before start", R::RadioButton6, "05.03.2024", "04.03.2024", false, "ОШИБКА!!! НАЧАЛО > КОНЦА"},
      {"month kind not compared", R::RadioButton2, "05.03.2024", "04.03.2024", true, ""},
      {"day kind not compared", R::RadioButton1, "05.03.2024", "01.01.2024", true, ""},
      {"start before 2000", R::RadioButton6, "31.12.1999", "05.03.2024", false, "ОШИБКА ФОРМАТА ДАТЫ : 31.12.1999"},
      {"end no date", R::RadioButton2, "05.03.2024", "32.01.2024", false, "ОШИБКА ФОРМАТА ДАТЫ : 32.01.2024"},
  };
  for (const PeriodCase& c : cases) {
    SCOPED_TRACE(c.name);
    messages().clear();
    // Without this a RepDay left by the case before would make a refused report look opened.
    QFile::remove(home.Path(QStringLiteral("RepDay")));
    rec().SetRadio(c.kind);
    SetPeriod(QString::fromLatin1(c.from), QString::fromLatin1(c.to));
    EXPECT_EQ(reports::OpenReport(ctx()), c.opens ? 1 : 0);
    EXPECT_EQ(ctx().shell.RepFileOpen, c.opens ? 1 : 0);
    EXPECT_EQ(home.Exists(QStringLiteral("RepDay")), c.opens);
    EXPECT_EQ(messages().value(0), QString::fromUtf8(c.message));
    shell::CloseRepFile(ctx());
  }
  // The month text is the start date without its day, and the 31.12.1999 of the refused case has
  // left no trace.
  EXPECT_EQ(state().RepDateBeg, QStringLiteral("05.03.2024"));
  EXPECT_EQ(state().RepMonthBeg, QStringLiteral("03.2024"));
}

TEST_F(ReportRun, LinesGoToRepDayInCodePage1251AndAPreviewShowsThem) {
  ASSERT_TRUE(reports::BeginReport(ctx(), 1));
  Write({QStringLiteral(u"Отчет №7"), QString(), QStringLiteral("|  1 | 2,5 |")});
  shell::Call(ctx().Part<shell::MainHooks>().FinishReport);
  EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  // The literal is cut after \xB9 because a hex escape takes in all hex digits that follow, so the
  // 7 would become part of it. The file keeps the number sign as byte B9, while the preview shows
  // N in its place.
  EXPECT_EQ(home.Read(QStringLiteral("RepDay")), QByteArray("\xCE\xF2\xF7\xE5\xF2 \xB9" "7\r\n\r\n|  1 | 2,5 |\r\n"));
  EXPECT_EQ(rec().RichEdit1Lines.Lines(), (QStringList{QStringLiteral(u"Отчет N7"), QString(), QStringLiteral("|  1 | 2,5 |")}));
}

TEST_F(ReportRun, TheFooterComesOnlyWithTheReportKind) {
  int footers = 0;
  ctx().Part<reports::ReportHooks>().PrRepFooter = [&] { Write({QStringLiteral("footer")}), ++footers; };
  for (R::Id kind : {R::RadioButton_Report, R::RadioButton_StatD}) {
    rec().SetRadio(kind);
    ASSERT_TRUE(reports::BeginReport(ctx(), 1));
    reports::FinishReport(ctx());
  }
  EXPECT_EQ(footers, 1);
}

TEST_F(ReportRun, TheProgrammablePageNeedsReadParametersAlsoInPrintMode) {
  rec().SetRadio(R::RadioButton8);
  // The refusal comes after the printer has been measured in mode 3, so the list of measurements
  // is emptied for each mode to count one run alone.
  for (quint8 mode : {1, 3}) {
    SCOPED_TRACE(mode);
    messages().clear();
    printer->measured.clear();
    geom().SavedLines = 0;
    EXPECT_FALSE(reports::BeginReport(ctx(), mode));
    EXPECT_EQ(ctx().shell.RepFileOpen, 0);
    EXPECT_EQ(messages().last(), QStringLiteral(u"В АРХИВЕ НЕТ ИНФОРМАЦИИ"));
    EXPECT_EQ(printer->measured.size(), mode == 3 ? 1 : 0) << "print mode measures the printer first";
  }
  cor().SetText(params::LabeledEdit1, QStringLiteral("0,68"));
  EXPECT_TRUE(reports::BeginReport(ctx(), 1));
  // LabeledEdit1 is still filled here, yet edition 5 refuses until lVersPO_TM has a text.
  ctx().shell.ProgEdition = 5;
  shell::CloseRepFile(ctx());
  EXPECT_FALSE(reports::BeginReport(ctx(), 1)) << "the telemetry editions look at the version label";
  cor().SetText(params::lVersPO_TM, QStringLiteral("2.07"));
  EXPECT_TRUE(reports::BeginReport(ctx(), 1));
}

TEST_F(ReportRun, APeriodWithoutDataIsRefused) {
  ctx().Part<reports::ReportHooks>().PeriodHasData = [] { return false; };
  EXPECT_FALSE(reports::BeginReport(ctx(), 1));
  EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  EXPECT_EQ(messages().last(), QStringLiteral(u"В АРХИВЕ НЕТ ИНФОРМАЦИИ"));
}

TEST_F(ReportRun, PrintModeOpensThePrintDialogOnlyAfterASplitThatSucceeded) {
  ASSERT_TRUE(reports::BeginReport(ctx(), 3));
  // With the page set in SetUp, 71 characters are the widest line that still splits; one more
  // makes the split fail, and the timer stays off.
  Write({QStringLiteral("title"), QString(72, QLatin1Char('x'))});
  reports::FinishReport(ctx());
  EXPECT_FALSE(rec().Enabled(R::Timer1));

  ASSERT_TRUE(reports::BeginReport(ctx(), 3));
  Write({QStringLiteral("title"), QString(71, QLatin1Char('x'))});
  reports::FinishReport(ctx());
  EXPECT_TRUE(rec().Enabled(R::Timer1));
  EXPECT_TRUE(dialogs->asked.isEmpty()) << "the dialog waits for the timer";
}

TEST_F(ReportRun, LeavingTheWindowDeletesSheetsOneToAHundredAndRepDay) {
  // Sheet 101 marks the upper end of the range: it must survive while 1, 2 and 100 go. The report
  // is still open when the files are cleared, so ClearReportFiles has to close it as well.
  for (int n : {1, 2, 100, 101}) home.Write(QStringLiteral("RpList%1").arg(n), "x");
  ASSERT_TRUE(reports::BeginReport(ctx(), 1));
  reports::ClearReportFiles(ctx());
  EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  EXPECT_FALSE(home.Exists(QStringLiteral("RepDay")));
  for (int n : {1, 2, 100}) EXPECT_FALSE(home.Exists(QStringLiteral("RpList%1").arg(n)));
  EXPECT_TRUE(home.Exists(QStringLiteral("RpList101")));
}

TEST_F(ReportRun, AReportTextThatCannotBeWrittenEndsWithItsPathAndNoOutput) {
  // RepDay on a full device: every write fails.
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), home.Path(QStringLiteral("RepDay"))));
  ASSERT_TRUE(reports::BeginReport(ctx(), 2));
  Write({QStringLiteral("title"), QStringLiteral("line")});
  EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  ASSERT_EQ(messages().size(), 1) << "one message for the run";
  EXPECT_EQ(messages()[0], QStringLiteral(u"Ошибка записи файла ") + home.Path(QStringLiteral("RepDay")));
  reports::FinishReport(ctx());
  EXPECT_FALSE(home.Exists(QStringLiteral("RpList1")));
  EXPECT_EQ(messages().size(), 1);
}

TEST_F(ReportRun, ASheetThatCannotBeCreatedIsNamedAndTheSplitFails) {
  WriteRepDay({QStringLiteral("title"), QStringLiteral("line")});
  // Writing a file below RpList1 makes that name a folder, so opening a sheet file of the same
  // name must fail.
  home.Write(QStringLiteral("RpList1/blocker"), "x");  // a folder where the sheet file goes
  EXPECT_FALSE(reports::SplitReportPages(ctx()));
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages()[0], QStringLiteral(u"Невозможно создать файл ") + home.Path(QStringLiteral("RpList1")));
}

}  // namespace
