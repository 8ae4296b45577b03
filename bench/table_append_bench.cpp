#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "database/open_routines.h"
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

// The texts of one month of hourly records, fields 2..53 of each row.
QList<QStringList> MonthOfHours() {
  QList<QStringList> rows;
  const QDateTime start(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC);
  for (int r = 0; r < kRows; ++r) {
    const QDateTime t = start.addSecs(3600LL * r);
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

// A program folder with the shipped structure files loaded and two hourly tables of the
// same schema side by side: one written through the table layer, one by raw inserts.
struct Bench {
  Bench() : ctx(shell::ProgPaths(dir.path())), rows(MonthOfHours()) {
    ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
    shell::EnsureDataFolders(ctx);
    shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
    database::LoadAllStructBD(ctx);
  }
  shell::RecordingUiPort& Ui() { return static_cast<shell::RecordingUiPort&>(ctx.ui()); }
  // A new, empty table file of the identifier, made by the layer; its path.
  QString FreshTable(const QString& ident) {
    database::TableSet& ts = database::Tables(ctx);
    ts.CloseTabBD(kind::nHour);
    QFile::remove(ts.Store().Location({kind::nHour, ident}));
    database::OpenTab_nHour(ctx, ident);
    return ts.Of(kind::nHour).TabPathBD;
  }

  QTemporaryDir dir;
  shell::AppContext ctx;
  QList<QStringList> rows;
};

// The writer's way: open the table, NavLast, Insert, the fields by position, Post, all in
// one run, then close.
qint64 AppendThroughTables(Bench& b) {
  b.FreshTable("R123456");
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

// The reference: the same texts by raw prepared inserts on a file of the same schema in the
// same folder.
qint64 AppendRaw(Bench& b) {
  const QString path = b.FreshTable("R000002");
  database::Tables(b.ctx).CloseTabBD(kind::nHour);
  return RawPreparedInserts(path, "nHour", database::Tables(b.ctx).Defs(kind::nHour), kFields, b.rows);
}

int RowCount(Bench& b, const QString& ident) {
  database::KindTables& k = database::Tables(b.ctx).Of(kind::nHour);
  database::OpenTab_nHour(b.ctx, ident);
  k.T.Open();
  const int n = k.T.RecordCount();
  k.T.Close();
  return n;
}

// Both ways in every iteration, in turns; the counters give each one's rows per second and
// the layer's rate as a share of the raw rate.
void BM_MonthOfHourlyRows(benchmark::State& state) {
  Bench b;
  PairedTotals t;
  if (!RunPairedTurns(state, [&b] { return AppendThroughTables(b); }, [&b] { return AppendRaw(b); }, t,
                      "the raw inserts did not commit"))
    return;
  if (!b.Ui().messages.isEmpty()) {
    state.SkipWithError(b.Ui().messages.first().toStdString().c_str());
    return;
  }
  if (RowCount(b, "R123456") != kRows + 1 || RowCount(b, "R000002") != kRows + 1) {
    state.SkipWithError("a table does not hold the month");
    return;
  }
  const double n = double(state.iterations());
  state.counters["layer_rows_per_s"] = kRows * n / (t.layerNs / 1e9);
  state.counters["raw_rows_per_s"] = kRows * n / (t.referenceNs / 1e9);
  state.counters["layer_to_raw"] = t.Ratio();
}
BENCHMARK(BM_MonthOfHourlyRows)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
