// Day and month reports of the classic demo metering point, read as a dispatcher reads it:
// the program's own registration, the reading window's "ДА ", then the report of the
// report window. The totals are those of the rows above them, the month is the accounting
// month of the demo's contract day and hour, and the monthly record of a month is that month.
#include <QTest>
#include <algorithm>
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

namespace {

using R = reports::PrintKuRecord;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// The cells of a table line "|a|b|...|" without the outer bars, blanks cut.
QStringList Cells(const QString& line) {
  QStringList cells = line.split(QLatin1Char('|'));
  cells = cells.mid(1, cells.size() - 2);
  for (QString& c : cells) c = c.trimmed();
  return cells;
}

class DemoReportTotals : public ::testing::Test {
 protected:
  const QDateTime now{QDate(2026, 12, 21), QTime(13, 30)};

  void SetUp() override {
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
    // "ЧИТАТЬ ВСЕ": parameters and every archive.
    archives::StartRdCor(ctx, 0);
    auto& A = ctx.Part<archives::ArchiveState>();
    ASSERT_TRUE(QTest::qWaitFor([&A] { return A.rdWr.open; }, 20000));
    archives::RdWrYes(ctx);
    ASSERT_TRUE(QTest::qWaitFor([&A] { return !A.rdWr.open; }, 60000));
  }

  // The report of the kind ("Сутки" or "Месяц") and content ("данные" or "общий") for the
  // date, as a preview.
  QStringList Report(R::Id kind, R::Id content, const char* date) {
    R& rec = ctx.Part<R>();
    rec.SetRadio(R::RadioButton_Report);
    rec.SetRadio(kind);
    rec.SetRadio(content);
    rec.SetChecked(R::CheckBox_PrintBD, false);
    rec.SetText(R::DatePickerBeg, S(date));
    rec.SetText(R::DatePickerEnd, S(date));
    if (!reports::BeginReport(ctx, 1)) return {};
    reports::BuildCorReport(ctx);
    QStringList lines = shell::FromCp1251(home.Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }
  // The record of a grid dated `date` as its cells from column 1 on.
  QStringList GridRow(const char* grid, const QString& date) const {
    const auto& g = ctx.Part<params::CorrectRecord>().Grid(QString::fromLatin1(grid));
    for (int r = 1; r < g.RowCount(); ++r)
      if (g.Cell(1, r) == date) return g.RowTexts(r).mid(1);
    return {};
  }

  testsupport::ProgramHome home{0};
  shell::AppContext& ctx = home.ctx();
  sim::ClassicCorrector dev;
};

TEST_F(DemoReportTotals, TheDayTotalIsTheSumOfItsHours) {
  const QStringList lines = Report(R::RadioButton1, R::RadioButton3, "15.12.2026");
  ASSERT_FALSE(lines.isEmpty()) << home.ui().messages.join('\n').toStdString();
  double work = 0, std = 0;
  QStringList times;
  QString total;
  for (const QString& l : lines) {
    const QStringList c = Cells(l);
    if (c.size() > 9 && (c[0] == "15.12.2026" || c[0] == "16.12.2026")) {
      times << c[0] + " " + c[1];
      work += c[2].toDouble();
      std += c[3].toDouble();
    }
    if (l.startsWith(S("|Итого за сутки:"))) total = l;
  }
  ASSERT_EQ(times.size(), 24) << times.join(", ").toStdString();
  EXPECT_EQ(times.first(), "15.12.2026 09:00") << "the gas day begins at the contract hour";
  EXPECT_EQ(times.last(), "16.12.2026 08:00");
  ASSERT_FALSE(total.isEmpty()) << lines.join('\n').toStdString();
  const QStringList t = Cells(total.mid(total.indexOf(QLatin1Char('|'), 1)));
  ASSERT_GE(t.size(), 2) << total.toStdString();
  // Each hour is rounded to hundredths on its row: 24 of them differ from the day by 0.12 at most.
  EXPECT_NEAR(t[0].toDouble(), work, 0.121) << total.toStdString();
  EXPECT_NEAR(t[1].toDouble(), std, 0.121) << total.toStdString();
}

TEST_F(DemoReportTotals, TheMonthIsTheAccountingMonthAndItsRecordHoldsItsDays) {
  const QStringList lines = Report(R::RadioButton2, R::RadioButton7, "15.11.2026");
  ASSERT_FALSE(lines.isEmpty()) << home.ui().messages.join('\n').toStdString();
  QStringList dates;
  double work = 0, std = 0;
  for (const QString& l : lines) {
    const QStringList c = Cells(l);
    if (c.size() > 9 && QDate::fromString(c[0], "dd.MM.yyyy").isValid()) {
      dates << c[0];
      work += c[1].toDouble();
      std += c[2].toDouble();
    }
  }
  // Contract day 1 at 09:00: the days of November, each daily record dated the day it begins.
  ASSERT_EQ(dates.size(), 30) << dates.join(", ").toStdString();
  EXPECT_EQ(dates.first(), "01.11.2026");
  EXPECT_EQ(dates.last(), "30.11.2026");
  const QStringList november = GridRow("StringGrid3", QStringLiteral("01.11.2026"));
  ASSERT_GE(november.size(), 4) << "the monthly record of November";
  EXPECT_NEAR(november[2].toDouble(), work, 0.151);
  EXPECT_NEAR(november[3].toDouble(), std, 0.151);
  // The previous month's line comes from October's monthly record.
  const QStringList october = GridRow("StringGrid3", QStringLiteral("01.10.2026"));
  ASSERT_GE(october.size(), 4);
  const QString prev = S("Объем за прошлый месяц     | Vраб.+Vраб.авр. =") + october[2] + "+";
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&prev](const QString& l) { return l.startsWith(prev); }))
      << lines.join('\n').toStdString();
}

}  // namespace
