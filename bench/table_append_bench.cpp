#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>

#include "database/open_routines.h"
#include "bench_checks.h"
#include "paired_turns.h"
#include "raw_inserts.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"

namespace {

namespace kind = database::kind;

constexpr int kRows = 744;  // a month of hourly rows
constexpr int kFields = 53;
constexpr int kYear = 8760;
const QDateTime kFirstHour(QDate(2020, 3, 1), QTime(0, 0), Qt::UTC);

// The texts of count hourly records from hour `from` on, fields 2..53 of each row.
QList<QStringList> HoursOfRows(int from, int count) {
  QList<QStringList> rows;
  for (int r = from; r < from + count; ++r) {
    const QDateTime t = kFirstHour.addSecs(3600LL * r);
    QStringList f;
    f << "R123456" << "123456" << QStringLiteral(u"ТАВО-1.01  ") << "05.04.2024 10:15" << QString::number(r + 1)
      << t.toString("dd.MM.yyyy") << t.toString("HH:mm");
    for (int i = 9; i <= 16; ++i) f << QString::number(1000.0 + r * 0.125 + i, 'f', 3);
    f << "0x7001" << t.toString("dd.MM.yyyy HH:mm") << "1234.567" << "1200.125" << "0" << QStringLiteral(u"МПа")
      << QStringLiteral(u"м.куб") << QStringLiteral(u"природный") << "0";
    while (f.size() < kFields - 1) f << QString::number(r * 31 + f.size());
    rows << f;
  }
  return rows;
}

// A program folder with the shipped structure files loaded and, for a size of the existing
// table, a table file holding that many hours written once by raw inserts; every turn copies
// it for the table layer and for the raw inserts, so both append to tables of the same size.
struct Bench {
  explicit Bench(int existing) : ctx(shell::ProgPaths(dir.path())), rows(HoursOfRows(existing, kRows)) {
    ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
    shell::EnsureDataFolders(ctx);
    shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
    database::LoadAllStructBD(ctx);
    const QString path = FreshTable("R000001");
    database::Tables(ctx).CloseTabBD(kind::nHour);
    seeded = RawPreparedInserts(path, "nHour", database::Tables(ctx).Defs(kind::nHour), kFields,
                                HoursOfRows(0, existing)) >= 0 &&
             QFile::rename(path, SeedPath());
    seedRows = RowCount("R000001.seed");
  }
  shell::RecordingUiPort& Ui() { return static_cast<shell::RecordingUiPort&>(ctx.ui()); }
  QString SeedPath() const { return dir.filePath("seed.db"); }
  // A new, empty table file of the identifier, made by the layer; its path.
  QString FreshTable(const QString& ident) {
    database::TableSet& ts = database::Tables(ctx);
    ts.CloseTabBD(kind::nHour);
    QFile::remove(ts.Store().Location({kind::nHour, ident}));
    database::OpenTab_nHour(ctx, ident);
    return ts.Of(kind::nHour).TabPathBD;
  }
  // The table file of the identifier replaced by a copy of the seeded one; its path.
  QString SeededTable(const QString& ident) {
    database::TableSet& ts = database::Tables(ctx);
    ts.CloseTabBD(kind::nHour);
    const QString path = ts.Store().Location({kind::nHour, ident});
    QFile::remove(path);
    return QFile::copy(SeedPath(), path) ? path : QString();
  }
  // The records of a table file, counted by SQLite itself; -1 when it cannot be read.
  int RowCount(const QString& identOrSeed) {
    const QString path = identOrSeed.endsWith(".seed")
                             ? SeedPath()
                             : database::Tables(ctx).Store().Location({kind::nHour, identOrSeed});
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* count = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT count(*) FROM nHour", -1, &count, nullptr) == SQLITE_OK &&
          sqlite3_step(count) == SQLITE_ROW)
        n = sqlite3_column_int(count, 0);
      sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return n;
  }

  QTemporaryDir dir;
  shell::AppContext ctx;
  QList<QStringList> rows;
  bool seeded = false;
  int seedRows = -1;
};

// The writer's way: open the table, NavLast, Insert, the fields by position, Post, all in
// one run, then close.
qint64 AppendThroughTables(Bench& b) {
  if (b.SeededTable("R123456").isEmpty()) return -1;
  database::OpenTab_nHour(b.ctx, "R123456");
  QElapsedTimer timer;
  timer.start();
  database::KindTables& k = database::Tables(b.ctx).Of(kind::nHour);
  k.Dat.Bind(&k.T);
  k.T.Open();
  k.T.BeginRun();
  for (const QStringList& row : b.rows) {
    database::NavLast_nHour(b.ctx);
    k.T.Insert();
    for (int f = 2; f <= kFields; ++f) k.T.SetValue(f, row[f - 2]);
    k.T.Post();
  }
  k.T.EndRun();
  database::Tables(b.ctx).CloseTabBD(kind::nHour);
  return timer.nsecsElapsed();
}

// The reference: the same texts by raw prepared inserts on a copy of the same table in the
// same folder.
qint64 AppendRaw(Bench& b) {
  const QString path = b.SeededTable("R000002");
  if (path.isEmpty()) return -1;
  return RawPreparedInserts(path, "nHour", database::Tables(b.ctx).Defs(kind::nHour), kFields, b.rows);
}

// Both ways in every iteration, in turns, appending a month to a table that already holds
// the argument's hours (none, a year, four years); the counters give each one's rows per
// second and the layer's rate as a share of the raw rate, whose bar is 0.8. It fails when a
// table did not end with the month added or the layer showed a message.
void BM_MonthOfHourlyRows(benchmark::State& state) {
  Bench b(int(state.range(0)));
  PairedTotals t;
  if (!b.seeded || !RunPairedTurns(state, [&b] { return AppendThroughTables(b); }, [&b] { return AppendRaw(b); }, t,
                                   "a table was not copied or the raw inserts did not commit"))
    return;
  const bool whole = b.Ui().messages.isEmpty() && b.seedRows >= 0 && b.RowCount("R123456") == b.seedRows + kRows &&
                     b.RowCount("R000002") == b.seedRows + kRows;
  const double n = double(state.iterations());
  state.counters["existing_rows"] = double(b.seedRows);
  state.counters["layer_rows_per_s"] = kRows * n / (t.layerNs / 1e9);
  state.counters["raw_rows_per_s"] = kRows * n / (t.referenceNs / 1e9);
  state.counters["layer_to_raw"] = t.Ratio();
  if (!whole) bench::Fail(state, "a table did not end with the month added, or the layer showed a message");
  bench::Bar(state, 1.0 / t.Ratio(), 1.0 / 0.8);
}
BENCHMARK(BM_MonthOfHourlyRows)
    ->ArgName("existing_hours")
    ->Arg(0)
    ->Arg(kYear)
    ->Arg(4 * kYear)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
