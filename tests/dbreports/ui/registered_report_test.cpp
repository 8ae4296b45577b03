#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>

#include "app/core_registration.h"
#include "database/registry.h"
#include "database/struct_loader.h"
#include "database/write_fixture.h"
#include "database/write_request.h"
#include "dbreports/bodies_fixture.h"
#include "dbreports/cor_par_file.h"
#include "params/model_profile.h"
#include "reports/bd_report_hooks.h"
#include "reports/ui/print_ku_window.h"
#include "reports/ui/report_windows.h"
#include "shell/data_folders.h"
#include "shell/main_hooks.h"
#include "shell/text_lines.h"
#include "support/fake_printer.h"

namespace {

using namespace dbreportstest;

bool WaitFor(const std::function<bool()>& done) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  return done();
}

// The program started again on a folder an earlier run filled (SQLite files through Qt SQL):
// a fresh context with the program's own registration of the core subsystems, the dispatcher
// edition in Russian, the parameters window empty, a printer installed.
class LaterStart {
 public:
  explicit LaterStart(const QString& dirProg) : ctx_(shell::ProgPaths(dirProg)) {
    auto ui = std::make_unique<shell::RecordingUiPort>();
    ui_ = ui.get();
    ctx_.SetUi(std::move(ui));
    ctx_.SetClock(std::make_unique<shell::FixedClock>(dbtest::DbHome::Now()));
    ctx_.shell.BDEnabled = 1;
    ctx_.shell.ProgEdition = 1;
    ctx_.shell.LangUI = 2;
    app::RegisterCoreSubsystems(ctx_);
    shell::EnsureDataFolders(ctx_);
    database::LoadAllStructBD(ctx_);
    shell::Call(ctx_.Part<shell::Hooks>().DefaultPageSetup);
    ctx_.Part<platform::PrinterAccess>().printer = std::make_unique<testsupport::FakePrinter>();
  }
  shell::AppContext& ctx() { return ctx_; }
  shell::RecordingUiPort& ui() { return *ui_; }
  R& rec() { return ctx_.Part<R>(); }

  // The report window opened as the main window opens it, its start run; then "ПРОСМОТР" and
  // the progress window the program's port opens for it. The preview's lines.
  QStringList ViewReport(reports::TPrint_ku& window) {
    window.show();
    if (!WaitFor([this] { return !rec().Enabled(R::Timer_Init); })) return {QStringLiteral("no start")};
    ui().opened.clear();
    window.findChild<QAction*>(QStringLiteral("N2"))->trigger();
    if (ui().opened != QStringList{"TWaitPr:1"}) return {QStringLiteral("not run: ") + ui().messages.join("; ")};
    ctx_.Part<shell::MainHooks>().FormOpeners.value(QStringLiteral("TWaitPr"))(1);
    return window.findChild<QPlainTextEdit*>(QStringLiteral("RichEdit1"))->toPlainText().split(u'\n');
  }

 private:
  shell::AppContext ctx_;
  shell::RecordingUiPort* ui_ = nullptr;
};

// The report window's options as an earlier session left them in Current\report.000: the
// database box ticked, the kind "Отчет" of a corrector, "Данные отчета", the period kind and
// date given.
void SavedReportOptions(BodiesDb& home, const QString& date, const char* periodKind) {
  ASSERT_TRUE(shell::WriteTextLines(home.Path("Current\\report.000"),
                                    {date, "00:00", date, "00:00", "1", QString::fromLatin1(periodKind), "1", "1", "1",
                                     "1", "0", "0", "0", "0"}));
}

// The lines of the preview from the first that begins with the text, count of them.
QStringList From(const QStringList& lines, const QString& begin, int count) {
  for (int i = 0; i < lines.size(); ++i)
    if (lines[i].startsWith(begin)) return lines.mid(i, count);
  return {};
}

// The corrector t000815 (ТАВО-1.01 N 000815) registered by an earlier run, with the hours of
// the gas day 04.03.2024 from 10:00 (1.50 m3 working and 1.40 standard each) and the day's
// daily record, whose parameter block records the contract hour 10.
class ReportAtOpen : public ::testing::Test, public BodiesDb {
 protected:
  ReportAtOpen() {
    Registry(kId, {{database::mesk::kSerialNum, QStringLiteral("000815")},
                   {database::mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
    for (int h = 0; h < 24; ++h)
      HourRow(QDateTime(QDate(2024, 3, 4), QTime(10, 0)).addSecs(h * 3600), {"1.50", "1.40", "0", "0"});
    DayRow(QDate(2024, 3, 4), {{9, "36.00"}, {10, "33.60"}, {11, "0"}, {12, "0"}, {19, Block("0A")}});
    SavedReportOptions(*this, QStringLiteral("04.03.2024"), "3");
  }
};

// The window is usable as it opens: the registry labels show the registered corrector and a
// day report runs at once, whatever corrector the parameters window held before, and also for
// a corrector without a parameter file (its data came in a pack), whose contract hour the daily
// record gives.
TEST_F(ReportAtOpen, ADayReportFromTheDatabaseRunsWithoutTouchingTheWindow) {
  const struct {
    const char* name;
    bool parFile;
    quint8 newCorFlagBefore;
  } cases[] = {{"parameter file", true, 0}, {"after a paged corrector", true, 1}, {"no parameter file", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(Path(QStringLiteral("Param\\p_t000815.000")));
    if (c.parFile) WriteCorParFile(ctx(), kId, QStringLiteral("000815"));
    LaterStart later(ctx().Paths().DirProg());
    later.ctx().Part<params::ModelProfile>().NewCorFlag = c.newCorFlagBefore;
    QWidget owner;
    reports::ReportWindows windows(later.ctx(), owner);
    reports::TPrint_ku window(later.ctx());
    const QStringList shown = later.ViewReport(window);
    EXPECT_EQ(later.rec().Text(R::DBText_IdCor), QStringLiteral("t000815"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("DBText_SerNum"))->text(), QStringLiteral("000815"));
    EXPECT_TRUE(later.ui().messages.isEmpty()) << later.ui().messages.join("; ").toStdString();
    int hours = 0;
    for (const QString& line : shown) hours += line.startsWith(QStringLiteral("|04.03.2024|")) || line.startsWith(QStringLiteral("|05.03.2024|"));
    EXPECT_EQ(hours, 24) << shown.join(u'\n').toStdString();
    const QStringList total = From(shown, QStringLiteral("|Итого за сутки:"), 1);
    ASSERT_EQ(total.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(total[0].contains(QStringLiteral("|36.00     |33.60     |"))) << total[0].toStdString();
  }
}

}  // namespace

// The month of March 2024 of corrector t000815, contract hour 10 and contract day 0 (its
// parameter file): the gas days 02.03 (two hours) and 03.03 (one hour) in the hourly table, in
// the unit the parameter file gives (кгс/см2); alarms on both days whose day totals the daily
// records give.
class MonthReport : public ::testing::Test, public BodiesDb {
 protected:
  MonthReport() {
    Registry(kId, {{database::mesk::kSerialNum, QStringLiteral("000815")},
                   {database::mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
    WriteCorParFile(ctx(), kId, QStringLiteral("000815"));
    const QString kgf = QStringLiteral(u"кгс/см2");
    HourRow(QDateTime(QDate(2024, 3, 2), QTime(10, 0)), {"1.50", "1.40", "0.10", "0.05"}, "5", kgf, "20");
    HourRow(QDateTime(QDate(2024, 3, 2), QTime(11, 0)), {"2.50", "2.30", "0", "0"}, "7", kgf, "22");
    HourRow(QDateTime(QDate(2024, 3, 3), QTime(10, 0)), {"3.00", "2.80", "0.20", "0.10"}, "6", kgf, "21");
    for (const auto& [day, vol, volStd] : {std::tuple{2, "6.50", "3.20"}, std::tuple{3, "8.10", "4.10"}}) {
      DayRow(QDate(2024, 3, day), {{9, "1"}, {10, "1"}, {11, vol}, {12, volStd}, {13, "5"}, {14, "20"}, {24, kgf}});
      Alarm(QDateTime(QDate(2024, 3, day), QTime(12, 0)), "0001", "0000");
      Alarm(QDateTime(QDate(2024, 3, day), QTime(13, 0)), "4000", "0001");
    }
    // The month's record, without alarm-state volumes of its own.
    Append(database::kind::nMon, kId, {{7, QDate(2024, 3, 1)}, {9, "2"}, {10, "2"}});
    SavedReportOptions(*this, QStringLiteral("15.03.2024"), "1");
  }
  // The report of the content kind after a later start, totals from the hours or from the
  // archives; it shows no message.
  QStringList View(R::Id content, bool byHours) {
    LaterStart later(ctx().Paths().DirProg());
    QWidget owner;
    reports::ReportWindows windows(later.ctx(), owner);
    reports::TPrint_ku window(later.ctx());
    later.ctx().Part<reports::PageSetupState>().RepTotalsByHour = byHours ? 1 : 0;
    later.rec().SetRadio(content);
    const QStringList shown = later.ViewReport(window);
    EXPECT_TRUE(later.ui().messages.isEmpty()) << later.ui().messages.join("; ").toStdString();
    return shown;
  }
  // An alarm row: the codes after and before it, no volumes of its own.
  void Alarm(const QDateTime& t, const char* cur, const char* prev) {
    Append(database::kind::Alarm, kId,
           {{7, t.date()}, {8, t.time()}, {9, cur}, {10, prev}, {11, "0"}, {12, "0"}, {13, t}});
  }
};

// The daily table of the month from the hourly table, as the report writes it: the head of the
// daily table, one line per gas day under its columns (date, the four volumes, the day's
// standard volume, the running total, the averages, the marks) and the totals line, each with a
// rule line as wide as itself.
TEST_F(MonthReport, TheDailyTableStandsUnderItsHead) {
  const QStringList shown = View(R::RadioButton3, true);
  const auto rule = [](int n) { return u'|' + QString(n - 2, u'-') + u'|'; };
  const QStringList golden = {
      QStringLiteral(u"                        Суточные данные"),
      QString(),
      QString(102, u'-'),
      QStringLiteral(u"| Дата     |Объем газа раб.      |Объем газа авр.      |Vст.у+     |Vст.у+     |Среднее значение |И|В|"),
      QStringLiteral(u"|          |-------------------------------------------|Vст.у.авр. |Vст.у.авр. |-----------------| | |"),
      QStringLiteral(u"|          |при р.у.  |при ст.у. |при р.у.  |при ст.у. |за день    |нарастающим|давл. абс|тем-ри | | |"),
      QStringLiteral(u"|          |м.куб     |м.куб     | м.куб    |м.куб     |           |итогом     |кгс/см2  |град.С | | |"),
      rule(102),
      QStringLiteral(u"|02.03.2024|4.00      |3.70      |0.10      |0.05      |3.75       |3.75       |6.000    |21.00  |-|-|"),
      rule(102),
      QStringLiteral(u"|03.03.2024|3.00      |2.80      |0.20      |0.10      |2.90       |6.65       |6.000    |21.00  |-|-|"),
      rule(102),
      QStringLiteral(u"| Итого :  |7.00      |6.50      |0.30      |0.15      |6.65       |   ---     |6.000    |21.00  |-|-|"),
      rule(102),
  };
  EXPECT_EQ(From(shown, golden[0], int(golden.size())), golden) << shown.join(u'\n').toStdString();
}

// The month's alarm total is the sum of the day totals it closes (6.50 + 8.10 working,
// 3.20 + 4.10 standard), when the monthly record gives no alarm-state volumes of its own.
TEST_F(MonthReport, TheMonthAlarmTotalAddsTheDayTotals) {
  const QStringList shown = View(R::RadioButton4, false);
  QStringList days, month;
  for (const QString& line : shown) {
    if (line.contains(QStringLiteral(u"| Итого за сутки :"))) days << line;
    if (line.contains(QStringLiteral(u"| Итого за месяц :"))) month << line;
  }
  ASSERT_EQ(days.size(), 2) << shown.join(u'\n').toStdString();
  EXPECT_TRUE(days[0].contains(QStringLiteral("|6.50       |3.20       |"))) << days[0].toStdString();
  EXPECT_TRUE(days[1].contains(QStringLiteral("|8.10       |4.10       |"))) << days[1].toStdString();
  ASSERT_EQ(month.size(), 1) << shown.join(u'\n').toStdString();
  EXPECT_TRUE(month[0].contains(QStringLiteral("|14.60      |7.30       |"))) << month[0].toStdString();
}

// A device whose archive started again sends the hours it sent before under new record
// numbers: through the program's registration the hourly table keeps one row per hour, the
// first stored, and a day report counts an hour once even where a table from an earlier
// installation holds it twice.
TEST(RestartedArchive, EveryHourIsStoredAndCountedOnce) {
  dbtest::WriteHome home;
  shell::AppContext& ctx = home.ctx();
  app::RegisterCoreSubsystems(ctx);
  ASSERT_TRUE(database::AddCorMesk(ctx));
  const QString id = home.Id();
  home.SetGrid("StringGrid6", {dbtest::HourRow(5, 10), dbtest::HourRow(6, 11)});
  database::RunWaitWrBD(ctx);
  home.SetGrid("StringGrid6", {dbtest::HourRow(1, 10), dbtest::HourRow(2, 11), dbtest::HourRow(3, 12)});
  database::RunWaitWrBD(ctx);
  const QString number = home.Field(database::kind::nHour, 6);
  QStringList numbers;
  for (const QVariantMap& row : home.Stored(database::kind::nHour)) numbers << row.value(number).toString();
  EXPECT_EQ(numbers, QStringList({"5", "6", "3"}));

  // The 12:00 hour once more, as a table written before the repeats were refused holds it.
  database::OpenTabKind(ctx, database::kind::nHour, id);
  database::KindTables& k = database::Tables(ctx).Of(database::kind::nHour);
  ASSERT_TRUE(k.T.Open());
  k.T.Insert();
  const QDateTime noon(QDate(2024, 3, 5), QTime(12, 0));
  for (const auto& [pos, value] : std::initializer_list<std::pair<int, QVariant>>{
           {2, id}, {6, "9"}, {7, noon.date()}, {8, noon.time()}, {9, "999"}, {10, "999"}, {18, noon}})
    ASSERT_TRUE(k.T.SetValue(pos, value)) << pos;
  ASSERT_TRUE(k.T.Post());
  database::Tables(ctx).CloseTabBD(database::kind::nHour);

  // The day report of 05.03.2024 from 10:00, totals from the hours.
  home.rec().SetText(params::MaskEdit3, QStringLiteral("10:00"));
  ctx.Part<params::ParamState>().ParamTable[99] = "123456";
  R& rec = ctx.Part<R>();
  rec.SetText(R::DBText_IdCor, id);
  rec.SetRadio(R::RadioButton1);
  rec.SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
  rec.SetText(R::DatePickerEnd, QStringLiteral("05.03.2024"));
  ctx.Part<reports::PageSetupState>().RepTotalsByHour = 1;
  ASSERT_EQ(reports::OpenReport(ctx), 1);
  const auto& bd = ctx.Part<reports::BdReportHooks>();
  shell::Call(bd.PrBdHourRows);
  shell::Call(bd.PrBdDayTotals);
  shell::CloseRepFile(ctx);
  const QStringList lines = shell::FromCp1251(home.Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
  QStringList hours;
  for (const QString& line : lines)
    if (line.startsWith(QStringLiteral("|05.03.2024|"))) hours << line.mid(12, 5);
  EXPECT_EQ(hours, QStringList({"10:00", "11:00", "12:00"}));
  const QStringList total = From(lines, QStringLiteral("|Итого за сутки:"), 1);
  ASSERT_EQ(total.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(total[0].startsWith(QStringLiteral("|Итого за сутки:  |149.00    |"))) << total[0].toStdString();
}
