#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "database/field_access.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "dbreports/bodies/day_lines_body.h"
#include "dbreports/queries/archive_builders.h"
#include "hourly_table_home.h"
#include "report_corrector_home.h"
#include "reports/page_geom.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "shell/app_context.h"
#include "shell/report_file.h"
#include "shell/time_texts.h"
#include "turns.h"

namespace {

namespace kind = database::kind;
using R = reports::PrintKuRecord;

constexpr int kYearOfHours = 8760;
constexpr int kFields = 53;
constexpr int kHourSlot = 2;
constexpr int kHourStamp = 18;
const QList<int> kBodyFields = {7, 8, 9, 10, 11, 12, 13, 14, 17, 22};  // what the body reads of a row
constexpr double kBar = 1.5;  // the year's ratio may be at most this many times the month's
// The gas days of 2023 begin at the contract hour 10:00.
const QDateTime kFirst(QDate(2023, 1, 1), QTime(10, 0), Qt::UTC);

// Fields 2..53 of hourly row r as the table stores them (dates and times as ISO texts).
QStringList StoredRow(int r) {
  const QDateTime t = kFirst.addSecs(3600LL * r);
  QStringList f = HourRowHead(t, r);
  const QString stamp = f[3];
  for (int i = 9; i <= 16; ++i) f << QString::number(100.0 + r * 0.125 + i, 'f', 3);
  f << QStringLiteral(u"0И") << stamp << "1234.567" << "1200.125" << "0" << QStringLiteral(u"МПа");
  PadHourRow(f, kFields, r * 31);
  return f;
}

const ReportSpan kMonth{R::RadioButton2, "05.03.2023", "05.03.2023", 744};
const ReportSpan kYear{R::RadioButton6, "01.01.2023", "31.12.2023", kYearOfHours};

// A program folder with one corrector's hourly table of the year 2023, written once, and
// the report window on that corrector with its totals from the hours.
struct Bench {
  Bench() : ctx(shell::ProgPaths(dir.path())) {
    QList<QStringList> rows;
    for (int r = 0; r < kYearOfHours; ++r) rows << StoredRow(r);
    written = WriteHourlyTable(ctx, "t000815", rows, kFields);
    path = HourlyTablePath(ctx, "t000815");
    dbreports::SelHourRangeBD(ctx, "t000815", "01.01.2023", "01.01.2023");
    ReportOnCorrector(ctx, QStringLiteral("t000815"));
    ctx.Part<reports::PageSetupState>().RepTotalsByHour = 1;
  }
  // The body over the span into a fresh report file: its nanoseconds, -1 when it wrote no
  // line per day.
  qint64 Body(const ReportSpan& s) {
    if (!OpenSpanReport(ctx, s)) return -1;
    QElapsedTimer timer;
    timer.start();
    dbreports::PrBdMonthRep(ctx);
    const qint64 ns = timer.nsecsElapsed();
    const qint64 size = ctx.shell.RepTextFile->size();
    shell::CloseRepFile(ctx);
    return size > s.rows / 24 * 200 ? ns : -1;
  }
  // The load alone: one selection of the span's rows, reading the fields the body reads.
  qint64 Load(const ReportSpan& s) {
    database::Tables(ctx).CloseTabBD(kind::nHour);
    const QDateTime from = From(s);
    QElapsedTimer timer;
    timer.start();
    int n = 0;
    if (dbreports::SelHourRangeBD(ctx, "t000815", shell::DateTimeToTextHM(from),
                                  shell::DateTimeToTextHM(from.addSecs(3600LL * s.rows - 60)))) {
      database::WalkRows(ctx, kind::nHour, [&] {
        for (int f : kBodyFields) chars += database::GetFieldBD(ctx, kHourSlot, f).size();
        ++n;
        return false;
      });
    }
    const qint64 ns = timer.nsecsElapsed();
    return n == s.rows ? ns : -1;
  }
  // The raw read of the same rows and fields.
  qint64 Raw(const ReportSpan& s) {
    return RawHourlyTexts(ctx, path, kHourStamp, From(s), From(s).addSecs(3600LL * s.rows - 60), kBodyFields, s.rows,
                          chars);
  }
  static QDateTime From(const ReportSpan& s) {
    return s.button == R::RadioButton2 ? QDateTime(QDate(2023, 3, 1), QTime(10, 0), Qt::UTC) : kFirst;
  }
  QTemporaryDir dir;
  shell::AppContext ctx;
  QString path;
  bool written = false;
  qint64 chars = 0;
};

// The month (744 rows, 31 day lines) and the year in period mode (8760 rows, 365 day lines),
// each against its load alone through the layer and the raw read of the same rows, in turns.
void BM_MonthAndYearBodies(benchmark::State& state) {
  Bench b;
  if (!b.written) return bench::FailIdle(state, "the hourly table was not written");
  std::array<qint64, 6> ns{};
  const Ways<6> runs = {[&b] { return b.Body(kMonth); }, [&b] { return b.Load(kMonth); },
                        [&b] { return b.Raw(kMonth); },  [&b] { return b.Body(kYear); },
                        [&b] { return b.Load(kYear); },  [&b] { return b.Raw(kYear); }};
  if (!RunTurns<6>(state, runs, ns, "a body or a load did not cover its span")) return;
  const double month = double(ns[0]) / double(ns[1]);
  const double year = double(ns[3]) / double(ns[4]);
  state.counters["month_body_to_load"] = month;
  state.counters["year_body_to_load"] = year;
  state.counters["month_body_to_raw"] = double(ns[0]) / double(ns[2]);
  state.counters["year_body_to_raw"] = double(ns[3]) / double(ns[5]);
  state.counters["year_to_month"] = year / month;
  bench::Bar(state, year / month, kBar);
}
BENCHMARK(BM_MonthAndYearBodies)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
