#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "archives/common/arc_grids.h"
#include "archives/paged/device_lists.h"
#include "database/arc_writers.h"
#include "database/check_and_write.h"
#include "database/open_routines.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "database/write_state.h"
#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"
#include "paired_turns.h"
#include "raw_inserts.h"

namespace {

namespace kind = database::kind;

constexpr int kFields = 53;

// The cells of hourly grid row r (0 = the oldest).
QStringList GridRow(int r) {
  const QDateTime t = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addSecs(3600LL * r);
  QStringList row{QString::number(r + 1), t.toString("dd.MM.yyyy"), t.toString("HH:mm")};
  for (int c = 3; c <= 10; ++c) row << QString::number(1000.0 + r * 0.125 + c, 'f', 3);
  row << "0x7001";
  return row;
}

// The texts of fields 2..53 the writer stores for grid row r.
QStringList StoredTexts(int r, const QString& id) {
  const QStringList g = GridRow(r);
  QStringList f{id, "123456", QStringLiteral(u"ТАВО-1.01"), "05.04.2024 10:15"};
  f << g.mid(0, 12);
  f << g[1] + " " + g[2] << "2009.25" << "2009.5" << "0" << QStringLiteral(u"МПа") << QStringLiteral(u"м.куб")
    << QStringLiteral(u"природный") << "0";
  while (f.size() < kFields - 1) f << "0";
  return f;
}

struct Bench {
  explicit Bench(int rows) : ctx(shell::ProgPaths(dir.path())), n(rows) {
    ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
    shell::EnsureDataFolders(ctx);
    shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
    ctx.shell.BDEnabled = 1;
    database::LoadAllStructBD(ctx);
    auto& rec = ctx.Part<params::CorrectRecord>();
    archives::SetArcGridDesign(rec);
    rec.SetText(params::StaticText1, QStringLiteral("123456"));
    id = archives::GetCorIdent(ctx);
    // Half of the rows stored already: every other one, written by the writer itself.
    FillGrid(2);
    Write();
    auto& ts = database::Tables(ctx);
    ts.CloseTabBD(kind::nHour);
    path = ts.Store().Location({kind::nHour, id});
    QFile::remove(path + ".half");
    QFile::copy(path, path + ".half");
    FillGrid(1);
  }
  // Every step-th row, newest first.
  void FillGrid(int step) {
    shell::GridModel& g = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid6"));
    g.SetColCount(12);
    g.SetRowCount(1 + (n + step - 1) / step);
    int row = 1;
    for (int r = n - 1; r >= 0; --r)
      if (r % step == 0) g.SetRowTexts(row++, GridRow(r));
  }
  bool Write() { return database::ChkWrStepBD(ctx, 2) && database::WrArc_nHour(ctx, id); }
  void RestoreHalf() {
    database::Tables(ctx).CloseTabBD(kind::nHour);
    QFile::remove(path);
    QFile::copy(path + ".half", path);
  }
  shell::RecordingUiPort& Ui() { return static_cast<shell::RecordingUiPort&>(ctx.ui()); }

  QTemporaryDir dir;
  shell::AppContext ctx;
  int n;
  QString id, path;
};

// The reference: the new half of the rows by raw prepared inserts on the same file state.
qint64 InsertRaw(Bench& b) {
  b.RestoreHalf();
  QList<QStringList> rows;
  for (int r = 0; r < b.n; ++r)
    if (r % 2 == 1) rows << StoredTexts(r, b.id);
  return RawPreparedInserts(b.path, "nHour", database::Tables(b.ctx).Defs(kind::nHour), kFields, rows);
}

qint64 CheckAndWrite(Bench& b) {
  b.RestoreHalf();
  QElapsedTimer timer;
  timer.start();
  const bool ok = b.Write();
  const qint64 ns = timer.nsecsElapsed();
  return ok ? ns : -1;
}

// Check-and-write of n hourly rows, half of them stored, and the raw inserts of the new
// half in turns; the counters give the time per grid row and the raw rate as a share.
void BM_CheckAndWriteHourly(benchmark::State& state) {
  Bench b(int(state.range(0)));
  PairedTotals t;
  if (!RunPairedTurns(state, [&b] { return CheckAndWrite(b); }, [&b] { return InsertRaw(b); }, t, "a write did not complete"))
    return;
  if (!b.Ui().messages.isEmpty()) {
    state.SkipWithError(b.Ui().messages.first().toStdString().c_str());
    return;
  }
  if (b.ctx.Part<database::WriteState>().WrOrderCount != b.n / 2) {
    state.SkipWithError("the check did not choose the new half");
    return;
  }
  const double iters = double(state.iterations());
  state.counters["us_per_grid_row"] = t.layerNs / 1e3 / iters / b.n;
  state.counters["raw_us_per_new_row"] = t.referenceNs / 1e3 / iters / (b.n / 2);
  state.counters["layer_to_raw"] = t.Ratio();
}
BENCHMARK(BM_CheckAndWriteHourly)->Arg(744)->Arg(7440)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
