#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include "hourly_table_home.h"
#include "bench_checks.h"
#include "paired_turns.h"

namespace {

namespace kind = database::kind;

constexpr int kFields = 53;
constexpr int kYear = 8760;
constexpr int kOpens = 20;  // opens of each table per iteration
const QDateTime kFirst(QDate(2022, 1, 1), QTime(0, 0), Qt::UTC);

// Fields 2..53 of `count` hourly rows, as the table stores them.
QList<QStringList> Hours(int count) {
  QList<QStringList> rows;
  for (int r = 0; r < count; ++r) {
    QStringList row = HourRowHead(kFirst.addSecs(3600LL * r), r);
    for (int i = 9; i <= 16; ++i) row << QString::number(1000.0 + (r % 97) * 0.125 + i, 'f', 3);
    PadHourRow(row, kFields, r * 31);
    rows << row;
  }
  return rows;
}

// Three hourly tables of one program folder: empty, a year and four years of rows.
struct Bench {
  Bench() : ctx(shell::ProgPaths(dir.path())) {
    written = WriteHourlyTable(ctx, idents[0], {}, kFields) && WriteHourlyTable(ctx, idents[1], Hours(kYear), kFields) &&
              WriteHourlyTable(ctx, idents[2], Hours(4 * kYear), kFields);
    for (int f = 1; f <= kFields; ++f) names << database::Tables(ctx).Defs(kind::nHour).FieldName(f);
  }
  shell::RecordingUiPort& Ui() { return static_cast<shell::RecordingUiPort&>(ctx.ui()); }
  database::KindTables& Hour() { return database::Tables(ctx).Of(kind::nHour); }
  QString Path(int table) { return database::Tables(ctx).Store().Location({kind::nHour, idents[table]}); }

  QTemporaryDir dir;
  shell::AppContext ctx;
  const QString idents[3] = {QStringLiteral("t000001"), QStringLiteral("t000002"), QStringLiteral("t000003")};
  QStringList names;
  bool written = false;
};

// Nanoseconds of kOpens opens of one table object on the table (each closed untimed).
qint64 OpenTimes(Bench& b, int table) {
  database::OpenTab_nHour(b.ctx, b.idents[table]);
  database::KindTables& k = b.Hour();
  qint64 ns = 0;
  for (int i = 0; i < kOpens; ++i) {
    k.T.Close();
    QElapsedTimer timer;
    timer.start();
    const bool open = k.T.Open();
    ns += timer.nsecsElapsed();
    if (!open) return -1;
  }
  k.T.Close();
  return ns;
}

// The opening of a table does not grow with its rows: every iteration opens the empty, the
// year's and the four years' table in turns; the counters give each open in microseconds and
// the year's and four years' open as a multiple of the empty one's, whose bar is 2. It fails
// when an open failed or showed a message, or an opened table miscounts its rows.
void BM_OpenHourlyTable(benchmark::State& state) {
  Bench b;
  qint64 totals[3] = {0, 0, 0};
  bool opened = b.written;
  int turn = 0;
  for (auto _ : state) {
    qint64 iteration = 0;
    for (int i = 0; i < 3; ++i) {
      const int table = (turn + i) % 3;
      const qint64 ns = OpenTimes(b, table);
      opened = opened && ns >= 0;
      totals[table] += qMax<qint64>(ns, 0);
      iteration += qMax<qint64>(ns, 0);
    }
    ++turn;
    state.SetIterationTime(double(iteration) / 1e9);
  }
  bool counted = true;
  const int expected[3] = {0, kYear, 4 * kYear};
  for (int table = 0; table < 3; ++table) {
    database::OpenTab_nHour(b.ctx, b.idents[table]);
    database::KindTables& k = b.Hour();
    // The table layer may add a first record of its own when it makes a table.
    counted = counted && k.T.Open() && k.T.RecordCount() - expected[table] >= 0 &&
              k.T.RecordCount() - expected[table] <= 1;
    k.T.Close();
  }
  const double opens = double(state.iterations()) * kOpens;
  const double year = double(totals[1]) / double(totals[0]), fourYears = double(totals[2]) / double(totals[0]);
  state.counters["empty_us"] = totals[0] / opens / 1e3;
  state.counters["year_us"] = totals[1] / opens / 1e3;
  state.counters["four_years_us"] = totals[2] / opens / 1e3;
  state.counters["year_to_empty"] = year;
  state.counters["four_years_to_empty"] = fourYears;
  const bool whole = opened && counted && b.Ui().messages.isEmpty();
  if (!whole) bench::Fail(state, "an open failed, showed a message or miscounted its rows");
  bench::Bar(state, year, 2);
  bench::Bar(state, fourYears, 2);
}
BENCHMARK(BM_OpenHourlyTable)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every field of every record of the year's table as the program shows it, through a query
// object; the records read, and the characters of the texts added up in *chars.
qint64 ReadThroughLayer(Bench& b, int* rows, qint64* chars) {
  database::OpenTab_nHour(b.ctx, b.idents[1]);
  database::KindTables& k = b.Hour();
  const database::TableAddress address = k.T.Address();
  QElapsedTimer timer;
  timer.start();
  k.Q.Select(address, database::Filter{});
  if (!k.Q.Open()) return -1;
  *rows = 0;
  *chars = 0;
  while (!k.Q.Eof()) {
    for (const QString& name : b.names) *chars += k.Q.Text(name).size();
    ++*rows;
    k.Q.Next();
  }
  k.Q.Close();
  return timer.nsecsElapsed();
}

// The reference: SQLite reading the same columns of the same records in the same order, each
// value taken as a text.
qint64 ReadRaw(Bench& b, int* rows, qint64* chars) {
  QStringList quoted;
  for (const QString& name : b.names) quoted << '"' + name + '"';
  const QByteArray sql = ("SELECT " + quoted.join(',') + " FROM nHour ORDER BY rowid").toUtf8();
  QElapsedTimer timer;
  timer.start();
  sqlite3* db = nullptr;
  sqlite3_stmt* select = nullptr;
  const bool ready = sqlite3_open_v2(b.Path(1).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                     sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                     sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) == SQLITE_OK &&
                     sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &select, nullptr) == SQLITE_OK;
  *rows = 0;
  *chars = 0;
  int rc = SQLITE_DONE;
  while (ready && (rc = sqlite3_step(select)) == SQLITE_ROW) {
    for (int c = 0; c < kFields; ++c)
      *chars += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, c)),
                                  sqlite3_column_bytes(select, c))
                    .size();
    ++*rows;
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  const qint64 ns = timer.nsecsElapsed();
  return ready && rc == SQLITE_DONE ? ns : -1;
}

// A year of hourly records read through the table layer and by raw SQLite in turns; the
// counters give both times and the layer's as a multiple of raw, whose bar is 1.5. It fails
// when a side missed a record or the layer showed a message.
void BM_ReadYearOfHours(benchmark::State& state) {
  Bench b;
  PairedTotals t;
  int layerRows = 0, rawRows = 0;
  qint64 layerChars = 0, rawChars = 0;
  if (!b.written || !RunPairedTurns(state, [&] { return ReadThroughLayer(b, &layerRows, &layerChars); },
                                    [&] { return ReadRaw(b, &rawRows, &rawChars); }, t, "a read failed"))
    return;
  const double n = double(state.iterations());
  const double multiple = 1.0 / t.Ratio();
  state.counters["layer_ms"] = t.layerNs / n / 1e6;
  state.counters["raw_ms"] = t.referenceNs / n / 1e6;
  state.counters["layer_over_raw"] = multiple;
  state.counters["rows"] = layerRows;
  const bool whole = b.Ui().messages.isEmpty() && layerRows == rawRows && layerRows >= kYear && layerChars > 0;
  if (!whole) bench::Fail(state, "a side missed a record, or the layer showed a message");
  bench::Bar(state, multiple, 1.5);
}
BENCHMARK(BM_ReadYearOfHours)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
