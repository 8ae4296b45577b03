/*
 * Times how the layer rebuilds older-type hourly tables from newer-type ones, against a
 * hand-written SQLite copy of the same rows. A Bench fills two newer tables once, with a month and
 * a year of hours, and both measured paths only read them. Each pass starts by dropping its older
 * table, so it writes into an empty one. Both paths return nanoseconds or -1, and the benchmark
 * turns the four sums into per-row times and ratios.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "database/open_routines.h"
#include "database/regen_tables.h"
#include "database/struct_loader.h"
#include "database/table_set.h"
#include "raw_inserts.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"
#include "turns.h"

namespace {

namespace kind = database::kind;

// 31 days of 24 hours; the year below is 365 days, 365 * 24 = 8760.
constexpr int kMonth = 744;
constexpr int kYear = 8760;
constexpr int kCopied = 25;  // hourly fields 2 .. 25 come from the newer table
constexpr int kOlderFields = 53;
// Picked by position, so the order of RegenKinds() matters: the entry must be the one that fills
// nHour from Hour.
const database::RegenKindDef& Hourly() { return database::RegenKinds()[1]; }

QString Ident(int rows) { return QStringLiteral("R%1").arg(rows, 6, 10, QLatin1Char('0')); }

// Hourly rows of a newer-type table, fields 2 .. 25 as texts.
QList<QStringList> Hours(const QString& ident, int count) {
  QList<QStringList> rows;
  // UTC has no daylight saving jumps, so each step is one distinct hour: row 743 falls on 31
  // January 23:00 and row 8759 on 30 December 23:00, 2024 being a leap year.
  const QDateTime start(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC);
  for (int r = 0; r < count; ++r) {
    const QDateTime t = start.addSecs(3600LL * r);
    QStringList f{ident, "123456", QStringLiteral(u"ТАВО-1.01  "), t.toString("yyyy-MM-dd HH:mm:ss"),
                  QString::number(r + 1), t.toString("yyyy-MM-dd"), t.toString("HH:mm:ss")};
    while (f.size() < kCopied - 1) f << QString::number(1000.0 + r * 0.125 + f.size(), 'f', 3);
    // Entry 0 is field 2, hence the shift by 2; this replaces the number the loop put there with a
    // date and time.
    f[18 - 2] = t.toString("yyyy-MM-dd HH:mm:ss");  // hDT_Corr
    rows << f;
  }
  return rows;
}

// A program folder with the shipped structure files and the newer hourly tables of a month
// and of a year.
struct Bench {
  Bench() : ctx(shell::ProgPaths(dir.path())) {
    ctx.SetUi(std::make_unique<shell::RecordingUiPort>());
    shell::EnsureDataFolders(ctx);
    shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
    database::LoadAllStructBD(ctx);
    // The table is opened first because the raw insert opens its file without the create flag.
    // Once one fill fails, `ok` stays false and later fills are skipped.
    for (int n : {kMonth, kYear}) {
      database::OpenTab_Hour(ctx, Ident(n));
      ok = ok && RawPreparedInserts(Location(kind::Hour, Ident(n)), "Hour", Ts().Defs(kind::Hour), kCopied,
                                    Hours(Ident(n), n)) >= 0;
    }
  }
  database::TableSet& Ts() { return database::Tables(ctx); }
  QString Location(quint32 bit, const QString& ident) { return Ts().Store().Location({bit, ident}); }
  void DropOlder(const QString& ident) {
    // Closed before its file is removed, so the layer does not keep a deleted table open.
    Ts().CloseTabBD(kind::nHour);
    QFile::remove(Location(kind::nHour, ident));
  }
  shell::RecordingUiPort& Ui() { return static_cast<shell::RecordingUiPort&>(ctx.ui()); }

  // Declared before `ctx`, which takes its path: the folder exists first and is removed only after
  // the context is destroyed.
  QTemporaryDir dir;
  shell::AppContext ctx;
  bool ok = true;
};

// The regeneration of the corrector's hourly table; nanoseconds, -1 when nothing was made.
qint64 Regen(Bench& b, int rows) {
  b.DropOlder(Ident(rows));
  b.ctx.Part<database::RegenState>().RegenId = Ident(rows);
  QElapsedTimer timer;
  timer.start();
  const bool made = database::RegenKind(b.ctx, Hourly());
  const qint64 ns = timer.nsecsElapsed();
  return made ? ns : -1;
}

// The reference: the same rows by a prepared SELECT on the newer table and a prepared INSERT
// into an older table the layer made, in one transaction, with the layer's pragmas.
qint64 RawCopy(Bench& b, int rows) {
  // The S prefix keeps this file apart from the R one that Regen writes, S000744 beside R000744,
  // so neither path deletes the other's result.
  const QString target = QStringLiteral("S%1").arg(rows, 6, 10, QLatin1Char('0'));
  b.DropOlder(target);
  // Creating the table stays outside the timer; opening both files, preparing, copying and closing
  // are inside it.
  database::OpenTab_nHour(b.ctx, target);
  const database::FieldDefs& older = b.Ts().Defs(kind::nHour);
  const database::FieldDefs& newer = b.Ts().Defs(kind::Hour);
  QStringList sel, ins, marks;
  for (int f = 2; f <= kOlderFields; ++f) {
    if (f <= kCopied) sel << '"' + newer.FieldName(f) + '"';
    ins << '"' + older.FieldName(f) + '"';
    marks << "?";
  }
  const QByteArray select = ("SELECT " + sel.join(',') + " FROM Hour WHERE hIdentif <> '0' ORDER BY rowid").toUtf8();
  const QByteArray insert = ("INSERT INTO nHour (" + ins.join(',') + ") VALUES (" + marks.join(',') + ")").toUtf8();
  QElapsedTimer timer;
  timer.start();
  sqlite3 *src = nullptr, *dst = nullptr;
  sqlite3_open_v2(b.Location(kind::Hour, Ident(rows)).toUtf8().constData(), &src, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_open_v2(b.Location(kind::nHour, target).toUtf8().constData(), &dst, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(dst, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
  sqlite3_exec(dst, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt *s = nullptr, *i = nullptr;
  sqlite3_prepare_v2(src, select.constData(), int(select.size()), &s, nullptr);
  sqlite3_prepare_v2(dst, insert.constData(), int(insert.size()), &i, nullptr);
  sqlite3_exec(dst, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int copied = 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    // Column c holds field c + 2 and binds to parameter c + 1. Columns 0 to 23 carry the copied
    // fields 2 to 25; the other 28, fields 26 to 53, get "0".
    for (int c = 0; c < kOlderFields - 1; ++c) {
      if (c < kCopied - 1) sqlite3_bind_text(i, c + 1, reinterpret_cast<const char*>(sqlite3_column_text(s, c)),
                                             sqlite3_column_bytes(s, c), SQLITE_TRANSIENT);
      else sqlite3_bind_text(i, c + 1, "0", 1, SQLITE_STATIC);
    }
    if (sqlite3_step(i) == SQLITE_DONE) ++copied;
    // A stepped statement must be reset before it accepts new bindings for the next row.
    sqlite3_reset(i);
  }
  const bool committed = sqlite3_exec(dst, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_finalize(s);
  sqlite3_finalize(i);
  sqlite3_close(src);
  sqlite3_close(dst);
  const qint64 ns = timer.nsecsElapsed();
  // A failed insert is not counted, so a partial copy gives -1 even when the commit succeeds.
  return committed && copied == rows ? ns : -1;
}

// A month and a year regenerated and copied raw in every iteration, in turns; the counters
// give the time per row of each and how the year's time per row compares with the month's.
void BM_RegenHourlyMonthAndYear(benchmark::State& state) {
  Bench b;
  if (!b.ok) return bench::FailIdle(state, "the newer tables could not be filled");
  std::array<qint64, 4> ns{};
  if (!RunTurns<4>(state,
                   {[&b] { return Regen(b, kMonth); }, [&b] { return RawCopy(b, kMonth); },
                    [&b] { return Regen(b, kYear); }, [&b] { return RawCopy(b, kYear); }},
                   ns, "a copy did not complete")) {
    if (!b.Ui().messages.isEmpty()) bench::Fail(state, b.Ui().messages.first().toStdString());
    return;
  }
  // The sums follow the order of the lambdas: month regenerated, month raw, year regenerated, year
  // raw.
  const qint64 regen[2] = {ns[0], ns[2]}, raw[2] = {ns[1], ns[3]};
  const double n = double(state.iterations());
  const double monthRow = regen[0] / (n * kMonth), yearRow = regen[1] / (n * kYear);
  state.counters["month_ns_per_row"] = monthRow;
  state.counters["year_ns_per_row"] = yearRow;
  // Near 1 when the cost grows linearly: the year has about 11.8 times the month's rows, so a
  // total 23.6 times as long would give 2.
  state.counters["year_to_month_per_row"] = yearRow / monthRow;
  state.counters["month_regen_to_raw"] = double(regen[0]) / double(raw[0]);
  state.counters["year_regen_to_raw"] = double(regen[1]) / double(raw[1]);
  // The iteration count is left out because it cancels in the ratio.
  state.counters["raw_year_to_month_per_row"] = (raw[1] / double(kYear)) / (raw[0] / double(kMonth));
}
BENCHMARK(BM_RegenHourlyMonthAndYear)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

