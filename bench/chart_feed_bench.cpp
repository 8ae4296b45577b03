#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineSeries>
#include <QTemporaryDir>

#include "bench_checks.h"
#include "database/field_access.h"
#include "database/queries.h"
#include "database/registry.h"
#include "dbreports/charts/chart_plot.h"
#include "dbreports/charts/chart_query.h"
#include "dbreports/charts/chart_setup.h"
#include "dbreports/charts/chart_state.h"
#include "dbreports/charts/cor_chart_build.h"
#include "dbreports/dbreports_register.h"
#include "dbreports/ui/graf_window.h"
#include "hourly_table_home.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"
#include "turns.h"

namespace {

namespace kind = database::kind;

constexpr int kHours = 8760;  // a year of hourly rows in the table
constexpr int kFields = 53;
constexpr int kItems = 10;    // the hourly chart's items
constexpr int kHourSlot = 2;
constexpr int kRecNoPos = 1;
constexpr int kTimePos = 18;
constexpr int kItemPos[kItems] = {9, 10, 11, 12, 13, 14, 15, 16, 19, 20};
constexpr int kBarItems = 6;      // the year chart of six parameters holds the bar
constexpr int kYearDays = 365;
constexpr double kBarMs = 200;    // from the query to the end of the first paint
const QDateTime kFirst(QDate(2023, 1, 1), QTime(0, 0), Qt::UTC);
const char* const kIdent = "t000815";

// Fields 2..53 of hourly row r as the table stores them (dates and times as ISO texts).
QStringList StoredRow(int r) {
  const QDateTime t = kFirst.addSecs(3600LL * r);
  QStringList f = HourRowHead(t, r);
  const QString stamp = f[3];
  for (int i = 9; i <= 16; ++i) f << QString::number(1000.0 + (r % 97) * 0.125 + i, 'f', 3);
  f << "0x7001" << stamp << "1234.567" << "1200.125" << "0" << QStringLiteral(u"МПа");
  PadHourRow(f, kFields, r * 31);
  return f;
}

// Deferred calls never run: the benchmark steps the window itself.
class StillClock : public shell::Clock {
 public:
  void CallAfter(int, const QObject*, std::function<void()>) override {}
};

// A program folder with one registered corrector and its hourly table of a year, its first
// `items` items ticked for the first `days` days of the year.
struct Bench {
  Bench(int items, int days) : ctx(shell::ProgPaths(dir.path())), items(items), rows(days * 24) {
    QList<QStringList> year;
    for (int r = 0; r < kHours; ++r) year << StoredRow(r);
    written = WriteHourlyTable(ctx, kIdent, year, kFields);
    path = HourlyTablePath(ctx, kIdent);
    ctx.SetClock(std::make_unique<StillClock>());
    dbreports::RegisterDbReports(ctx);
    database::OpenTabMesk(ctx);
    database::KindTables& mesk = database::Tables(ctx).Of(kind::Mesk);
    mesk.T.Open();
    mesk.T.Insert();
    mesk.T.SetValue(2, QString::fromLatin1(kIdent));
    written = written && mesk.T.Post();
    database::Tables(ctx).CloseTabBD(kind::Mesk);
    database::FindCorMesk(ctx, QString::fromLatin1(kIdent));
    dbreports::ChartKind(ctx) = 1;
    dbreports::ChartSource(ctx) = 0;
    dbreports::FillParListMK(ctx);
    auto& setup = ctx.Part<dbreports::MakeGrafMKRecord>();
    setup.ticked.assign(kItems, false);
    for (int k = 0; k < items; ++k) setup.ticked[k] = true;
    setup.period = {kFirst.date(), QTime(0, 0), kFirst.date().addDays(days - 1), QTime(23, 0)};
    // The first selection gives the table its index on the period field, once.
    written = written && dbreports::OpenGrafQuery(ctx, Period().first, Period().second);
    dbreports::CloseGrafTab(ctx);
  }
  std::pair<QString, QString> Period() { return dbreports::GrafPeriod(ctx, 1); }
  QTemporaryDir dir;
  shell::AppContext ctx;
  const int items;
  const int rows;  // in the period
  QString path;
  bool written = false;
};

struct Parts {
  qint64 build = 0, feed = 0, paint = 0;
};

// ShowGraf's build (the query, the rows read into points, the feed of the series) in the chart
// window of 1600 x 900, shown and painted empty before as the window opens, then the window's
// pending layout and one paint offscreen.
qint64 Chart(Bench& b, Parts& parts) {
  dbreports::ChartPlot& plot = b.ctx.Part<dbreports::ChartPlot>();
  QElapsedTimer timer;
  qint64 feedFrom = 0, feedTo = 0;
  const QMetaObject::Connection before = QObject::connect(&plot, &dbreports::ChartPlot::Fed, [&] { feedFrom = timer.nsecsElapsed(); });
  dbreports::TfGraf w(b.ctx);
  const QMetaObject::Connection after = QObject::connect(&plot, &dbreports::ChartPlot::Fed, [&] { feedTo = timer.nsecsElapsed(); });
  w.setWindowState(Qt::WindowNoState);
  w.resize(1600, 900);
  w.show();
  QCoreApplication::processEvents();
  benchmark::DoNotOptimize(w.grab());
  dbreports::ResetMinMax(b.ctx);
  b.ctx.Part<dbreports::ChartState>().RealValues = 1;
  plot.Reset();
  timer.start();
  dbreports::BuildCorGraf(b.ctx);
  const qint64 built = timer.nsecsElapsed();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  benchmark::DoNotOptimize(w.grab());
  const qint64 total = timer.nsecsElapsed();
  QObject::disconnect(before);
  QObject::disconnect(after);
  for (int n = 0; n < b.items; ++n)
    if (w.Series[n]->count() != b.rows) return -1;
  if (w.Series[b.items]->count() != 0) return -1;
  parts.feed += feedTo - feedFrom;
  parts.build += built - (feedTo - feedFrom);
  parts.paint += total - built;
  return total;
}

// The chart's query alone: the selection of the period's rows through the layer, closed.
qint64 QueryAlone(Bench& b) {
  QElapsedTimer timer;
  timer.start();
  const auto [from, to] = b.Period();
  const bool found = dbreports::OpenGrafQuery(b.ctx, from, to);
  dbreports::CloseGrafTab(b.ctx);
  const qint64 ns = timer.nsecsElapsed();
  return found ? ns : -1;
}

// The layer's reference: the same query and the same field reads and conversions, no chart.
qint64 LoadAlone(Bench& b) {
  QElapsedTimer timer;
  timer.start();
  const auto [from, to] = b.Period();
  if (!dbreports::OpenGrafQuery(b.ctx, from, to)) return -1;
  database::QueryBD& q = database::Tables(b.ctx).Of(kind::nHour).Q;
  double sum = 0;
  int rows = 0;
  QString last = database::GetFieldBD(b.ctx, kHourSlot, kRecNoPos);
  for (;;) {
    sum += double(shell::TextToDateTimeOr0(b.ctx, database::GetFieldBD(b.ctx, kHourSlot, kTimePos)).toMSecsSinceEpoch());
    for (int k = 0; k < b.items; ++k) sum += shell::TextToReal(b.ctx, database::GetFieldBD(b.ctx, kHourSlot, kItemPos[k]));
    ++rows;
    q.Next();
    const QString now = database::GetFieldBD(b.ctx, kHourSlot, kRecNoPos);
    if (now == last) break;
    last = now;
  }
  dbreports::CloseGrafTab(b.ctx);
  benchmark::DoNotOptimize(sum);
  const qint64 ns = timer.nsecsElapsed();
  return rows == b.rows ? ns : -1;
}

// The raw reference: the same rows and columns by one prepared SELECT on the table file, the
// record number and values read as numbers, the time as its text.
qint64 RawRead(Bench& b) {
  QList<int> fields = {kRecNoPos, kTimePos};
  for (int k = 0; k < b.items; ++k) fields << kItemPos[k];
  double sum = 0;
  int rows = 0;
  const QDateTime last = kFirst.addSecs(3600LL * (b.rows - 1));
  const qint64 ns = RawHourlyRows(b.ctx, b.path, kTimePos, kFirst, last, fields, [&](sqlite3_stmt* st) {
    sum += double(sqlite3_column_int64(st, 0)) + sqlite3_column_bytes(st, 1);
    for (int k = 0; k < b.items; ++k) sum += sqlite3_column_double(st, 2 + k);
    ++rows;
  });
  benchmark::DoNotOptimize(sum);
  return ns >= 0 && rows == b.rows ? ns : -1;
}

// The hourly rows of `days` days (a year: 8,760 points a series) of the first `items` items,
// from the chart's query to the end of the first paint of the window, against the raw read of
// the same rows and the load through the layer alone, in the same run; the query's share on
// its own.
void BM_CorChart(benchmark::State& state) {
  Bench b(int(state.range(0)), int(state.range(1)));
  if (!b.written) return bench::FailIdle(state, "the tables were not written");
  Parts parts, untimed;
  bool warm = false;  // the first chart is the untimed turn's
  const auto chart = [&] {
    const qint64 ns = Chart(b, warm ? parts : untimed);
    warm = true;
    return ns;
  };
  std::array<qint64, 4> ns{};
  RunTurns<4>(state, {chart, [&] { return LoadAlone(b); }, [&] { return RawRead(b); }, [&] { return QueryAlone(b); }}, ns,
              "a way did not read the period's rows");
  const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
  const double chartMs = ns[0] / 1e6 / n;
  state.counters["chart_ms"] = chartMs;
  state.counters["query_ms"] = ns[3] / 1e6 / n;
  state.counters["build_ms"] = parts.build / 1e6 / n;
  state.counters["feed_ms"] = parts.feed / 1e6 / n;
  state.counters["paint_ms"] = parts.paint / 1e6 / n;
  state.counters["load_ms"] = ns[1] / 1e6 / n;
  state.counters["raw_ms"] = ns[2] / 1e6 / n;
  state.counters["chart_to_load"] = double(ns[0]) / double(std::max<qint64>(ns[1], 1));
  state.counters["chart_to_raw"] = double(ns[0]) / double(std::max<qint64>(ns[2], 1));
  if (b.items == kBarItems && b.rows == kHours) bench::Bar(state, chartMs, kBarMs);
}
BENCHMARK(BM_CorChart)
    ->ArgNames({"items", "days"})
    ->Args({kBarItems, 31})
    ->Args({kBarItems, 90})
    ->Args({kBarItems, kYearDays})
    ->Args({kItems, kYearDays})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
