// Day and month reports of the classic demo metering point, read as a dispatcher reads it:
// the program's own registration, the reading window's "ДА ", then the report of the
// report window. The totals are those of the rows above them, the month is the accounting
// month of the demo's contract day and hour, and the monthly record of a month is that month.
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "archives/classic/archive_state.h"
#include "archives/classic/read_run.h"
#include "archives/classic/version_check.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "platform/in_process_serial.h"
#include "reports/cor_report_build.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "shell/clock.h"
#include "shell/codec1251.h"
#include "sim/classic_corrector.h"
#include "sim/demo_site_classic.h"
#include "support/program_home.h"
#include "support/report_cells.h"

namespace {

using testsupport::ReportCells;

using R = reports::PrintKuRecord;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// The classic demo read once for the suite: a program folder with the program's own
// registration, the simulated corrector behind the in-process link, "ЧИТАТЬ ВСЕ" answered "ДА ".
struct DemoRead {
  static constexpr int kEdition = 0;
  const QDateTime now{QDate(2026, 12, 21), QTime(13, 30)};
  testsupport::ProgramHome home{kEdition};
  shell::AppContext& ctx = home.ctx();
  sim::ClassicCorrector dev;

  // Reads parameters and every archive; false when the reading window did not open or close.
  bool Read() {
    ctx.shell.LangUI = 2;
    ctx.shell.VolDecimals = 2;
    sim::LoadDemoSite(dev, now);
    dev.beforeAnswer = nullptr;  // the device clock stays at `now`
    ctx.SetClock(std::make_unique<shell::FixedClock>(now));
    auto standard = std::make_unique<platform::InProcessSerial>();
    auto extended = std::make_unique<platform::InProcessSerial>();
    for (auto* p : {standard.get(), extended.get()}) p->SetPeer([this](const QByteArray& b) { dev.Feed(b); });
    dev.output = [this](const QByteArray& b) {
      static_cast<platform::InProcessSerial&>(ctx.Part<devlink::SerialFacade>().Active()).Deliver(b);
    };
    ctx.Part<devlink::SerialFacade>().SetComponents(std::move(standard), std::move(extended));
    auto& L = ctx.Part<devlink::ClassicLink>();
    L.Timer1.SetManual(true);
    L.chInitPort = false;
    L.WaitWrMs = 0;
    L.ComboBox_nRS232 = QStringLiteral("COM2");
    archives::StartRdCor(ctx, 0);
    auto& A = ctx.Part<archives::ArchiveState>();
    if (!QTest::qWaitFor([&A] { return A.rdWr.open; }, 20000)) return false;
    archives::RdWrYes(ctx);
    return QTest::qWaitFor([&A] { return !A.rdWr.open; }, 60000);
  }
};

// The dated rows of a report table: the first cell of each, and the sums of the working and
// standard volumes in the columns given.
struct DatedRows {
  QStringList keys;
  double work = 0, std = 0;
};

class DemoReportTotals : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demo = new DemoRead;
    read = demo->Read();
  }
  static void TearDownTestSuite() {
    delete demo;
    demo = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(read) << "the demo was not read"; }

  // The report of the kind ("Сутки" or "Месяц") and content ("данные" or "общий") for the
  // date, as a preview; empty after a refusal, whose messages the test then shows.
  QStringList Report(R::Id kind, R::Id content, const char* date) {
    shell::AppContext& ctx = demo->ctx;
    R& rec = ctx.Part<R>();
    rec.SetRadio(R::RadioButton_Report);
    rec.SetRadio(kind);
    rec.SetRadio(content);
    rec.SetChecked(R::CheckBox_PrintBD, false);
    rec.SetText(R::DatePickerBeg, S(date));
    rec.SetText(R::DatePickerEnd, S(date));
    demo->home.ui().messages.clear();
    if (!reports::BeginReport(ctx, 1)) return {};
    reports::BuildCorReport(ctx);
    QStringList lines = shell::FromCp1251(demo->home.Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }
  static std::string Messages() { return demo->home.ui().messages.join('\n').toStdString(); }
  // The rows of the lines whose first cell passes `dated`: `key` cells joined by a blank as
  // their key, the volumes from the column `work` and the one after it.
  static DatedRows Rows(const QStringList& lines, const std::function<bool(const QString&)>& dated, int keyCells, int work) {
    DatedRows rows;
    for (const QString& l : lines) {
      const QStringList c = ReportCells(l);
      if (c.size() <= 9 || !dated(c[0])) continue;
      rows.keys << c.mid(0, keyCells).join(QLatin1Char(' '));
      rows.work += c[work].toDouble();
      rows.std += c[work + 1].toDouble();
    }
    return rows;
  }
  // The record of a grid dated `date` as its cells from column 1 on.
  static QStringList GridRow(const char* grid, const QString& date) {
    const auto& g = demo->ctx.Part<params::CorrectRecord>().Grid(QString::fromLatin1(grid));
    for (int r = 1; r < g.RowCount(); ++r)
      if (g.Cell(1, r) == date) return g.RowTexts(r).mid(1);
    return {};
  }

  static DemoRead* demo;
  static bool read;
};

DemoRead* DemoReportTotals::demo = nullptr;
bool DemoReportTotals::read = false;

TEST_F(DemoReportTotals, TheDayTotalIsTheSumOfItsHours) {
  const QStringList lines = Report(R::RadioButton1, R::RadioButton3, "15.12.2026");
  ASSERT_FALSE(lines.isEmpty()) << Messages();
  const DatedRows hours =
      Rows(lines, [](const QString& c) { return c == "15.12.2026" || c == "16.12.2026"; }, 2, 2);
  QString total;
  for (const QString& l : lines)
    if (l.startsWith(S("|Итого за сутки:"))) total = l;
  ASSERT_EQ(hours.keys.size(), 24) << hours.keys.join(", ").toStdString();
  EXPECT_EQ(hours.keys.first(), "15.12.2026 09:00") << "the gas day begins at the contract hour";
  EXPECT_EQ(hours.keys.last(), "16.12.2026 08:00");
  ASSERT_FALSE(total.isEmpty()) << lines.join('\n').toStdString();
  const QStringList t = ReportCells(total.mid(total.indexOf(QLatin1Char('|'), 1)));
  ASSERT_GE(t.size(), 2) << total.toStdString();
  // Each hour is rounded to hundredths on its row: 24 of them differ from the day by 0.12 at most.
  EXPECT_NEAR(t[0].toDouble(), hours.work, 0.121) << total.toStdString();
  EXPECT_NEAR(t[1].toDouble(), hours.std, 0.121) << total.toStdString();
}

TEST_F(DemoReportTotals, TheMonthIsTheAccountingMonthAndItsRecordHoldsItsDays) {
  const QStringList lines = Report(R::RadioButton2, R::RadioButton7, "15.11.2026");
  ASSERT_FALSE(lines.isEmpty()) << Messages();
  const DatedRows days =
      Rows(lines, [](const QString& c) { return QDate::fromString(c, "dd.MM.yyyy").isValid(); }, 1, 1);
  // Contract day 1 at 09:00: the days of November, each daily record dated the day it begins.
  ASSERT_EQ(days.keys.size(), 30) << days.keys.join(", ").toStdString();
  EXPECT_EQ(days.keys.first(), "01.11.2026");
  EXPECT_EQ(days.keys.last(), "30.11.2026");
  const QStringList november = GridRow("StringGrid3", QStringLiteral("01.11.2026"));
  ASSERT_GE(november.size(), 4) << "the monthly record of November";
  EXPECT_NEAR(november[2].toDouble(), days.work, 0.151);
  EXPECT_NEAR(november[3].toDouble(), days.std, 0.151);
  // The previous month's line comes from October's monthly record.
  const QStringList october = GridRow("StringGrid3", QStringLiteral("01.10.2026"));
  ASSERT_GE(october.size(), 4);
  const QString prev = S("Объем за прошлый месяц     | Vраб.+Vраб.авр. =") + october[2] + "+";
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&prev](const QString& l) { return l.startsWith(prev); }))
      << lines.join('\n').toStdString();
}

}  // namespace
