#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QLineSeries>
#include <QTemporaryDir>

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
#include "paired_turns.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"

namespace {

namespace kind = database::kind;

constexpr int kHours = 8760;  // a year of hourly rows
constexpr int kFields = 53;
constexpr int kItems = 10;
constexpr int kHourSlot = 2;
constexpr int kTimePos = 18;
constexpr int kItemPos[kItems] = {9, 10, 11, 12, 13, 14, 15, 16, 19, 20};
constexpr double kBar = 2.5;  // the chart may take at most this many times the load alone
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

// A program folder with one registered corrector and its hourly table of a year, its ten
// items ticked for the whole year.
struct Bench {
  Bench() : ctx(shell::ProgPaths(dir.path())) {
    QList<QStringList> rows;
    for (int r = 0; r < kHours; ++r) rows << StoredRow(r);
    written = WriteHourlyTable(ctx, kIdent, rows, kFields);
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
    setup.ticked.assign(kItems, true);
    setup.period = {kFirst.date(), QTime(0, 0), kFirst.date().addDays(366), QTime(0, 0)};
  }
  std::pair<QString, QString> Period() { return dbreports::GrafPeriod(ctx, 1); }
  QTemporaryDir dir;
  shell::AppContext ctx;
  bool written = false;
};

struct Parts {
  qint64 load = 0, feed = 0, paint = 0;
};

// ShowGraf's query, then the chart window of 1600 x 900 built and painted once offscreen.
qint64 Chart(Bench& b, Parts& parts) {
  dbreports::ChartPlot& plot = b.ctx.Part<dbreports::ChartPlot>();
  QElapsedTimer timer;
  qint64 feedFrom = 0, feedTo = 0;
  const QMetaObject::Connection before = QObject::connect(&plot, &dbreports::ChartPlot::Fed, [&] { feedFrom = timer.nsecsElapsed(); });
  dbreports::TfGraf w(b.ctx);
  const QMetaObject::Connection after = QObject::connect(&plot, &dbreports::ChartPlot::Fed, [&] { feedTo = timer.nsecsElapsed(); });
  w.setWindowState(Qt::WindowNoState);
  w.resize(1600, 900);
  dbreports::ResetMinMax(b.ctx);
  b.ctx.Part<dbreports::ChartState>().RealValues = 1;
  plot.Reset();
  timer.start();
  const auto [from, to] = b.Period();
  const bool found = dbreports::OpenGrafQuery(b.ctx, from, to);
  dbreports::BuildCorGraf(b.ctx);
  const qint64 built = timer.nsecsElapsed();
  w.show();
  benchmark::DoNotOptimize(w.grab());
  const qint64 total = timer.nsecsElapsed();
  QObject::disconnect(before);
  QObject::disconnect(after);
  if (!found || w.Series[0]->count() != kHours || w.Series[9]->count() != kHours) return -1;
  parts.feed += feedTo - feedFrom;
  parts.load += built - (feedTo - feedFrom);
  parts.paint += total - built;
  return total;
}

// The reference: the same query and the same field reads, no chart.
qint64 LoadAlone(Bench& b) {
  QElapsedTimer timer;
  timer.start();
  const auto [from, to] = b.Period();
  if (!dbreports::OpenGrafQuery(b.ctx, from, to)) return -1;
  database::QueryBD& q = database::Tables(b.ctx).Of(kind::nHour).Q;
  double sum = 0;
  int rows = 0;
  QString last = database::GetFieldBD(b.ctx, kHourSlot, 1);
  for (;;) {
    sum += double(shell::TextToDateTimeOr0(b.ctx, database::GetFieldBD(b.ctx, kHourSlot, kTimePos)).toMSecsSinceEpoch());
    for (int pos : kItemPos) sum += shell::TextToReal(b.ctx, database::GetFieldBD(b.ctx, kHourSlot, pos));
    ++rows;
    q.Next();
    const QString now = database::GetFieldBD(b.ctx, kHourSlot, 1);
    if (now == last) break;
    last = now;
  }
  dbreports::CloseGrafTab(b.ctx);
  benchmark::DoNotOptimize(sum);
  const qint64 ns = timer.nsecsElapsed();
  return rows == kHours ? ns : -1;
}

// A year of hourly rows, ten items (8,760 points a series), from the chart query to the end
// of the first paint of the window, against the load alone in the same run.
void BM_CorChartYearTenItems(benchmark::State& state) {
  Bench b;
  if (!b.written) {
    state.SkipWithError("the tables were not written");
    return;
  }
  Parts parts;
  PairedTotals t;
  if (!RunPairedTurns(state, [&] { return Chart(b, parts); }, [&] { return LoadAlone(b); }, t,
                      "a way did not read the year's rows"))
    return;
  const double n = double(state.iterations());
  const double ratio = double(t.layerNs) / double(t.referenceNs);
  state.counters["chart_ms"] = t.layerNs / 1e6 / n;
  state.counters["load_ms"] = parts.load / 1e6 / n;
  state.counters["feed_ms"] = parts.feed / 1e6 / n;
  state.counters["paint_ms"] = parts.paint / 1e6 / n;
  state.counters["load_alone_ms"] = t.referenceNs / 1e6 / n;
  state.counters["chart_to_load"] = ratio;
  if (ratio > kBar) state.SkipWithError("the chart takes more than 2.5 times the load alone");
}
BENCHMARK(BM_CorChartYearTenItems)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
