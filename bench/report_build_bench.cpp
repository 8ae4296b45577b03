#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "params/correct_record.h"
#include "params/param_state.h"
#include "reports/alarm_table.h"
#include "reports/cor_report_build.h"
#include "reports/day_table.h"
#include "reports/diag_table.h"
#include "reports/page_geom.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/codec1251.h"
#include "shell/hooks.h"
#include "shell/report_file.h"
#include "turns.h"

namespace {

constexpr double kRowGrowthBar = 1.5;     // sixteen months' time per row over one month's
constexpr double kBuildToWriteBar = 50;   // the month's build over its plain write

using R = reports::PrintKuRecord;

// A corrector with contract day 1 and hour 10:00 whose hourly grid holds `days` gas days from
// 01.03.2024, and daily and monthly grids of the same days.
struct Bench {
  explicit Bench(int days) : ctx(shell::ProgPaths(dir.path())), days(days) {
    ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
    auto& sh = ctx.Part<shell::Hooks>();
    auto& cor = ctx.Part<params::CorrectRecord>();
    sh.ContractHourText = [&cor] { return cor.Text(params::MaskEdit3); };
    sh.ContractDayText = [] { return QStringLiteral("1"); };
    sh.CorNumKnown = [] { return true; };
    cor.SetText(params::MaskEdit3, QStringLiteral("10:00"));
    ctx.Part<params::ParamState>().PressUnitText = QStringLiteral("кгс/см2");
    const QDateTime first(QDate(2024, 3, 1), QTime(10, 0));
    auto& hourly = cor.Grid(QStringLiteral("StringGrid6"));
    hourly.SetColCount(12);
    hourly.SetRowCount(days * 24 + 1);
    for (int h = 0; h < days * 24; ++h) {
      const QDateTime t = first.addSecs(3600LL * h);
      hourly.SetRowTexts(h + 1, {QString::number(h + 1), t.toString(QStringLiteral("dd.MM.yyyy")),
                                 t.toString(QStringLiteral("HH:mm")), QStringLiteral("123.45"), QStringLiteral("120.5"),
                                 QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1.2"), QStringLiteral("10"),
                                 QStringLiteral("0.98"), QStringLiteral("1.1"), QStringLiteral(" И ")});
    }
    for (const char* name : {"StringGrid1", "StringGrid3"}) {
      auto& grid = cor.Grid(QString::fromLatin1(name));
      grid.SetColCount(16);
      grid.SetRowCount(days + 1);
      for (int d = 0; d < days; ++d) {
        grid.SetCell(1, d + 1, first.date().addDays(d).toString(QStringLiteral("dd.MM.yyyy")));
        grid.SetCell(13, d + 1, QString(24, QLatin1Char('0')) + QStringLiteral("0A000000"));
      }
    }
    auto& rec = ctx.Part<R>();
    rec.SetRadio(days == 31 ? R::RadioButton2 : R::RadioButton6);
    rec.SetText(R::DatePickerBeg, first.date().toString(QStringLiteral("dd.MM.yyyy")));
    rec.SetText(R::DatePickerEnd, first.date().addDays(days - 1).toString(QStringLiteral("dd.MM.yyyy")));
  }
  // The daily table of the report computed from the hourly grid; its time in ns.
  qint64 Build() {
    QElapsedTimer timer;
    timer.start();
    if (!reports::OpenReport(ctx)) return -1;
    reports::PrDayTabHead(ctx);
    reports::PrDayTabFromHours(ctx);
    shell::CloseRepFile(ctx);
    return timer.nsecsElapsed();
  }
  // The whole data report ("Данные отчета") with totals from the hourly archive, output mode 0
  // (no preview); its time in ns.
  qint64 BuildWhole() {
    auto& rec = ctx.Part<R>();
    rec.SetRadio(R::RadioButton3);
    ctx.Part<reports::PageSetupState>().RepTotalsByHour = 1;
    QElapsedTimer timer;
    timer.start();
    if (!reports::OpenReport(ctx)) return -1;
    ctx.Part<reports::ReportState>().RepOutMode = 0;
    reports::BuildCorReport(ctx);
    return timer.nsecsElapsed();
  }
  QStringList Lines() const {
    QFile f(reports::RepDayPath(ctx));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList lines = shell::FromCp1251(f.readAll()).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }

  QTemporaryDir dir;
  shell::AppContext ctx;
  int days;
};

// The reference: the lines written once through the codec (open, one write per line, close).
qint64 WriteOnce(const QString& path, const QStringList& lines) {
  QElapsedTimer timer;
  timer.start();
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) return -1;
  for (const QString& l : lines) f.write(shell::ToCp1251(l) + "\r\n");
  f.close();
  return timer.nsecsElapsed();
}

// One, four and sixteen months of hourly rows in every iteration, and the reference; the
// counters give the time per hourly row of each and the two ratios that must hold.
template <qint64 (Bench::*build)(), class Check>
void TimePerRow(benchmark::State& state, Check monthIsWhole) {
  Bench month(31), four(124), sixteen(496);
  const QString refPath = month.dir.filePath(QStringLiteral("reference"));
  std::array<qint64, 4> ns{};
  if (!RunTurns<4>(state,
                   {[&] { return (month.*build)(); }, [&] { return (four.*build)(); },
                    [&] { return (sixteen.*build)(); }, [&] { return WriteOnce(refPath, month.Lines()); }},
                   ns, "a report file could not be written"))
    return;
  if (!monthIsWhole(month.Lines())) return bench::Fail(state, "the month report does not hold 31 days and the total");
  const auto [ns1, ns4, ns16, nsRef] = ns;
  const double n = double(state.iterations());
  const double perRow1 = ns1 / n / (31 * 24), perRow4 = ns4 / n / (124 * 24), perRow16 = ns16 / n / (496 * 24);
  state.counters["ns_per_row_1m"] = perRow1;
  state.counters["ns_per_row_4m"] = perRow4;
  state.counters["ns_per_row_16m"] = perRow16;
  state.counters["row_16m_to_1m"] = perRow16 / perRow1;
  state.counters["build_to_write"] = double(ns1) / double(nsRef);
  bench::Bar(state, perRow16 / perRow1, kRowGrowthBar);
  bench::Bar(state, double(ns1) / double(nsRef), kBuildToWriteBar);
}

// The daily table alone.
void BM_DailyTableFromHours(benchmark::State& state) {
  TimePerRow<&Bench::Build>(state, [](const QStringList& lines) { return lines.size() == 8 + 2 * 32; });
}

// The whole data report of the corrector through the report driver.
void BM_DataReportWhole(benchmark::State& state) {
  TimePerRow<&Bench::BuildWhole>(state, [](const QStringList& lines) {
    int dayRows = 0;
    for (const QString& l : lines) dayRows += l.startsWith(QLatin1Char('|')) && l.mid(3, 1) == QStringLiteral(".");
    return dayRows == 31 && lines.filter(QStringLiteral("Итого :")).size() == 1;
  });
}
BENCHMARK(BM_DataReportWhole)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK(BM_DailyTableFromHours)->UseManualTime()->Unit(benchmark::kMillisecond);

constexpr int kAlarmsPerDay = 4;

// The alarm grid of an older corrector, four records a gas day: the day summary at 10:00, an
// item beginning at 12:00 and ending at 13:00, and another beginning at 20:00 that runs on.
void FillOlderAlarms(Bench& b) {
  auto& grid = b.ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid4"));
  grid.SetColCount(7);
  grid.SetRowCount(b.days * kAlarmsPerDay + 1);
  const QDate first(2024, 3, 1);
  const char* kRecords[kAlarmsPerDay][4] = {
      {"10:00", "4002", "0002", "12.5"}, {"12:00", "0003", "0002", "1.5"},
      {"13:00", "0002", "0003", "2.5"},  {"20:00", "0002", "0000", "3.5"}};
  for (int d = 0; d < b.days; ++d)
    for (int i = 0; i < kAlarmsPerDay; ++i) {
      const int row = d * kAlarmsPerDay + i + 1;
      grid.SetRowTexts(row, {QString::number(row), first.addDays(d).toString(QStringLiteral("dd.MM.yyyy")),
                             QString::fromLatin1(kRecords[i][0]), QString::fromLatin1(kRecords[i][1]),
                             QString::fromLatin1(kRecords[i][2]), QString::fromLatin1(kRecords[i][3]),
                             QString::fromLatin1(kRecords[i][3])});
    }
}

// The daily alarm archive of a newer corrector: four situation summaries a day.
void FillDiagAlarms(Bench& b) {
  auto& grid = b.ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid4"));
  grid.SetColCount(17);
  grid.SetRowCount(b.days * kAlarmsPerDay + 1);
  const QDate first(2024, 3, 1);
  for (int d = 0; d < b.days; ++d)
    for (int i = 0; i < kAlarmsPerDay; ++i) {
      const int row = d * kAlarmsPerDay + i + 1;
      const QString date = first.addDays(d).toString(QStringLiteral("dd.MM.yyyy"));
      grid.SetRowTexts(row, {QString::number(row), date, QStringLiteral("12:00"), QStringLiteral("Pmin"), QString(),
                             date + QStringLiteral(" 11:00:00"), QString(), date + QStringLiteral(" 11:30:00"),
                             QStringLiteral("1800"), QStringLiteral("    00:30:00"), QStringLiteral("2"),
                             QStringLiteral("0.125"), QStringLiteral("0.25"), QStringLiteral("5.1"), QString(),
                             QString(), QString::number(i + 1)});
    }
}

qint64 BuildWith(Bench& b, void (*builder)(shell::AppContext&)) {
  QElapsedTimer timer;
  timer.start();
  if (!reports::OpenReport(b.ctx)) return -1;
  builder(b.ctx);
  shell::CloseRepFile(b.ctx);
  return timer.nsecsElapsed();
}

// One alarm table over one, four and sixteen months with a few alarm records a day, and the
// plain write of the month's lines as the reference; the time per alarm record stays flat.
void AlarmTableBench(benchmark::State& state, void (*fill)(Bench&), void (*builder)(shell::AppContext&)) {
  Bench month(31), four(124), sixteen(496);
  for (Bench* b : {&month, &four, &sixteen}) fill(*b);
  const QString refPath = month.dir.filePath(QStringLiteral("reference"));
  std::array<qint64, 4> ns{};
  if (!RunTurns<4>(state,
                   {[&] { return BuildWith(month, builder); }, [&] { return BuildWith(four, builder); },
                    [&] { return BuildWith(sixteen, builder); }, [&] { return WriteOnce(refPath, month.Lines()); }},
                   ns, "a report file could not be written"))
    return;
  if (month.Lines().size() < 31 * 2) return bench::Fail(state, "the month's alarm table holds too few lines");
  const qint64 ns1 = ns[0], ns16 = ns[2], nsRef = ns[3];
  const double n = double(state.iterations());
  const double perRec1 = ns1 / n / (31 * kAlarmsPerDay), perRec16 = ns16 / n / (496 * kAlarmsPerDay);
  state.counters["ns_per_record_1m"] = perRec1;
  state.counters["ns_per_record_16m"] = perRec16;
  state.counters["record_16m_to_1m"] = perRec16 / perRec1;
  state.counters["build_to_write"] = double(ns1) / double(nsRef);
  bench::Bar(state, perRec16 / perRec1, kRowGrowthBar);
}

void BM_OlderAlarmTable(benchmark::State& state) { AlarmTableBench(state, &FillOlderAlarms, &reports::PrAlarmTabRows); }
BENCHMARK(BM_OlderAlarmTable)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DiagnosticTable(benchmark::State& state) { AlarmTableBench(state, &FillDiagAlarms, &reports::PrDiagRows); }
BENCHMARK(BM_DiagnosticTable)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
