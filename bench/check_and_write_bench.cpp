#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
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
#include "raw_reads.h"

namespace {

namespace kind = database::kind;

constexpr int kFields = 53;

constexpr int kIdentPos = 2, kRecNoPos = 6, kDatePos = 7, kTimePos = 8, kStampPos = 18;

QDateTime RowTime(int r) { return QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).addSecs(3600LL * r); }

// The cells of hourly grid row r (0 = the oldest).
QStringList GridRow(int r) {
  const QDateTime t = RowTime(r);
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

// The reference: the same work raw on the same file state, in one transaction: the stored
// rows of the grid's period read by one SELECT (record number, date and time), every grid row
// looked up among them, and the rows not stored by prepared inserts. -1 when it did not find
// exactly the new half.
qint64 CheckAndInsertRaw(Bench& b) {
  b.RestoreHalf();
  const database::FieldDefs& defs = database::Tables(b.ctx).Defs(kind::nHour);
  const QString stamp = u'"' + defs.FieldName(kStampPos) + u'"';
  const QByteArray sql = (QStringLiteral("SELECT ") + QuotedColumns({defs.FieldName(kRecNoPos), defs.FieldName(kDatePos), defs.FieldName(kTimePos)}) +
                          QStringLiteral(" FROM nHour WHERE \"") + defs.FieldName(kIdentPos) + QStringLiteral("\"<>'0' AND ") + stamp + QStringLiteral(">=? AND ") +
                          stamp + QStringLiteral("<=?"))
                             .toUtf8();
  const QByteArray from = RowTime(0).toString("yyyy-MM-dd HH:mm:ss").toUtf8();
  const QByteArray to = RowTime(b.n - 1).toString("yyyy-MM-dd HH:mm:ss").toUtf8();
  QElapsedTimer timer;
  timer.start();
  sqlite3* db = OpenRawTable(b.path);
  sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  sqlite3_stmt* select = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &select, nullptr) == SQLITE_OK;
  sqlite3_bind_text(select, 1, from.constData(), int(from.size()), SQLITE_STATIC);
  sqlite3_bind_text(select, 2, to.constData(), int(to.size()), SQLITE_STATIC);
  QSet<QString> stored;
  int rc = SQLITE_ROW;
  while (ok && (rc = sqlite3_step(select)) == SQLITE_ROW)
    stored.insert(QString::number(sqlite3_column_int64(select, 0)) + u' ' +
                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 1))) + u' ' +
                  QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, 2))));
  sqlite3_finalize(select);
  ok = ok && rc == SQLITE_DONE;
  QList<QStringList> rows;
  for (int r = 0; r < b.n; ++r) {
    const QDateTime t = RowTime(r);
    if (!stored.contains(QString::number(r + 1) + u' ' + t.toString("yyyy-MM-dd") + u' ' + t.toString("HH:mm:ss")))
      rows << StoredTexts(r, b.id);
  }
  ok = ok && InsertTexts(db, "nHour", defs, kFields, rows);
  ok = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  sqlite3_close(db);
  const qint64 ns = timer.nsecsElapsed();
  return ok && rows.size() == b.n / 2 ? ns : -1;
}

qint64 CheckAndWrite(Bench& b) {
  b.RestoreHalf();
  QElapsedTimer timer;
  timer.start();
  const bool ok = b.Write();
  const qint64 ns = timer.nsecsElapsed();
  return ok ? ns : -1;
}

// Check-and-write of n hourly rows, half of them stored, and the same check and the inserts
// of the new half raw, in turns; the counters give the time per grid row and the raw rate as
// a share.
void BM_CheckAndWriteHourly(benchmark::State& state) {
  Bench b(int(state.range(0)));
  PairedTotals t;
  if (!RunPairedTurns(state, [&b] { return CheckAndWrite(b); }, [&b] { return CheckAndInsertRaw(b); }, t,
                      "a write did not complete"))
    return;
  if (!b.Ui().messages.isEmpty()) return bench::Fail(state, b.Ui().messages.first().toStdString());
  if (b.ctx.Part<database::WriteState>().WrOrderCount != b.n / 2)
    return bench::Fail(state, "the check did not choose the new half");
  const double iters = double(state.iterations());
  state.counters["us_per_grid_row"] = t.layerNs / 1e3 / iters / b.n;
  state.counters["raw_us_per_grid_row"] = t.referenceNs / 1e3 / iters / b.n;
  state.counters["layer_to_raw"] = t.Ratio();
}
BENCHMARK(BM_CheckAndWriteHourly)->Arg(744)->Arg(7440)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
