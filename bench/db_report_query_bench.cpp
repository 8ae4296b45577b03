#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "database/field_access.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "dbreports/queries/archive_builders.h"
#include "hourly_table_home.h"
#include "shell/app_context.h"
#include "shell/time_texts.h"
#include "turns.h"

namespace {

namespace kind = database::kind;

constexpr int kYearsOfHours = 26280;  // three years of hourly rows
constexpr int kFields = 53;
constexpr int kHourSlot = 2;
constexpr int kHourStamp = 18;
constexpr double kBar = 6.0;  // hour by hour may take at most this many times the one selection
const QDateTime kFirst(QDate(2022, 1, 1), QTime(0, 0), Qt::UTC);
const QDateTime kMonth(QDate(2023, 3, 1), QTime(0, 0), Qt::UTC);  // 744 hours

// Fields 2..53 of hourly row r as the table stores them (dates and times as ISO texts).
QStringList StoredRow(int r) {
  const QDateTime t = kFirst.addSecs(3600LL * r);
  const QString stamp = t.toString("yyyy-MM-dd HH:mm:ss");
  QStringList f{"t000815", "000815", QStringLiteral(u"ТАВО-1.01"), stamp, QString::number(r + 1),
                t.toString("yyyy-MM-dd"), t.toString("HH:mm:ss")};
  for (int i = 9; i <= 16; ++i) f << QString::number(1000.0 + r * 0.125 + i, 'f', 3);
  f << "0x7001" << stamp << "1234.567" << "1200.125" << "0" << QStringLiteral(u"МПа");
  while (f.size() < kFields - 1) f << QString::number(r * 31 + f.size());
  return f;
}

// A program folder with one corrector's hourly table of three years, written once.
struct Bench {
  Bench() : ctx(shell::ProgPaths(dir.path())) {
    QList<QStringList> rows;
    for (int r = 0; r < kYearsOfHours; ++r) rows << StoredRow(r);
    written = WriteHourlyTable(ctx, "t000815", rows, kFields);
    path = HourlyTablePath(ctx, "t000815");
    // The first selection gives the table its index, once; both ways then find it.
    dbreports::SelHourRangeBD(ctx, "t000815", "01.01.2022", "01.01.2022");
  }
  // Every field of every row the hourly query shows, walked as the report bodies walk it.
  int ReadRows() {
    int n = 0;
    database::WalkRows(ctx, kind::nHour, [&] {
      for (int f = 1; f <= kFields; ++f) chars += database::GetFieldBD(ctx, kHourSlot, f).size();
      ++n;
      return false;
    });
    return n;
  }
  QTemporaryDir dir;
  shell::AppContext ctx;
  QString path;
  bool written = false;
  qint64 chars = 0;
};

// The day bodies' way: one selection for each hour of the month.
qint64 HourByHour(Bench& b) {
  database::Tables(b.ctx).CloseTabBD(kind::nHour);
  QElapsedTimer timer;
  timer.start();
  int n = 0;
  for (int h = 0; h < 744; ++h) {
    const QDateTime t = kMonth.addSecs(3600LL * h);
    if (dbreports::SelHourRangeBD(b.ctx, "t000815", shell::DateTimeToTextHM(t), shell::DateTimeToTextHM(t.addSecs(3599))))
      n += b.ReadRows();
  }
  const qint64 ns = timer.nsecsElapsed();
  return n == 744 ? ns : -1;
}

// The reference: the same 744 rows by one selection of the month, read the same way.
qint64 OneSelection(Bench& b) {
  database::Tables(b.ctx).CloseTabBD(kind::nHour);
  QElapsedTimer timer;
  timer.start();
  int n = 0;
  if (dbreports::SelHourRangeBD(b.ctx, "t000815", shell::DateTimeToTextHM(kMonth),
                                shell::DateTimeToTextHM(kMonth.addSecs(744 * 3600 - 1))))
    n = b.ReadRows();
  const qint64 ns = timer.nsecsElapsed();
  return n == 744 ? ns : -1;
}

// The raw reference: the same 744 rows and every field by one SELECT on the table file.
qint64 RawMonth(Bench& b) {
  QList<int> fields;
  for (int f = 1; f <= kFields; ++f) fields << f;
  return RawHourlyTexts(b.ctx, b.path, kHourStamp, kMonth, kMonth.addSecs(744 * 3600 - 1), fields, 744, b.chars);
}

// The month hour by hour against one selection through the layer and the raw read.
void BM_MonthHourByHour(benchmark::State& state) {
  Bench b;
  if (!b.written) return bench::FailIdle(state, "the hourly table was not written");
  std::array<qint64, 3> ns{};
  if (!RunTurns<3>(state, {[&b] { return HourByHour(b); }, [&b] { return OneSelection(b); }, [&b] { return RawMonth(b); }},
                   ns, "a way did not read the month's 744 rows"))
    return;
  const double ratio = double(ns[0]) / double(ns[1]);
  state.counters["hour_by_hour_ms"] = ns[0] / 1e6 / double(state.iterations());
  state.counters["one_selection_ms"] = ns[1] / 1e6 / double(state.iterations());
  state.counters["raw_ms"] = ns[2] / 1e6 / double(state.iterations());
  state.counters["hour_by_hour_to_one"] = ratio;
  state.counters["one_selection_to_raw"] = double(ns[1]) / double(ns[2]);
  state.counters["hour_by_hour_to_raw"] = double(ns[0]) / double(ns[2]);
  bench::Bar(state, ratio, kBar);
}
BENCHMARK(BM_MonthHourByHour)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
