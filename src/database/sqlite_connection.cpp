/*
 * Opens table files through Qt's SQLite driver and then works on the raw handle taken from it.
 * Open puts the settings and the StatementWatch on the handle before anyone receives the
 * connection; Statement and Selection then keep what they compile. The two callbacks of the watch
 * share its times: OnTrace restarts the step, OnProgress measures it and ends the statement. The
 * stop request and the count of opened connections are shared by the whole process.
 */
#include "sqlite_connection.h"

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <sqlite3.h>

namespace database {
namespace {

quint64 gOpened = 0;

// Qt registers connections by name and replaces one whose name is used again, so each gets a new
// number.
QString NextConnectionName() {
  static quint64 counter = 0;
  return QStringLiteral("tavo_table_%1").arg(++counter);
}

// The inner block ends the QSqlDatabase copy before removeDatabase, which must not run while a
// copy is alive. The false keeps the lookup from opening a closed connection.
void Drop(const QString& name) {
  {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

StatementStop* gStop = nullptr;

qint64 NowMs() { return QDeadlineTimer::current().deadline(); }

}  // namespace

std::unique_ptr<StatementWatch> StatementWatch::Apply(sqlite3* db, DbError* error) {
  std::unique_ptr<StatementWatch> watch(new StatementWatch);
  int on = -1;
  bool ok = true;
  for (const auto& [option, value] : {std::pair{SQLITE_DBCONFIG_DEFENSIVE, 1}, std::pair{SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                      std::pair{SQLITE_DBCONFIG_ENABLE_TRIGGER, 0}, std::pair{SQLITE_DBCONFIG_ENABLE_VIEW, 0}})
    ok = sqlite3_db_config(db, option, value, &on) == SQLITE_OK && on == value && ok;
  if (!ok) {
    *error = {SQLITE_MISUSE, QStringLiteral("the SQLite library refuses its defensive settings")};
    return nullptr;
  }
  watch->stepStartMs_ = watch->lastProgressMs_ = NowMs();
  // SQLite keeps the bare address of the watch, so the object must stay where it is until the
  // handle is closed.
  sqlite3_progress_handler(db, 1000, &StatementWatch::OnProgress, watch.get());
  sqlite3_trace_v2(db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW | SQLITE_TRACE_PROFILE, &StatementWatch::OnTrace, watch.get());
  return watch;
}

// A statement's run and each row it gives start the time of its next step.
int StatementWatch::OnTrace(unsigned, void* watch, void*, void*) {
  auto* w = static_cast<StatementWatch*>(watch);
  w->stepStartMs_ = w->lastProgressMs_ = NowMs();
  return 0;
}

// The handler runs every few thousand steps of the engine; a long pause since its last call
// means the work in hand (a statement or the reading of the schema) has begun anew.
int StatementWatch::OnProgress(void* watch) {
  auto* w = static_cast<StatementWatch*>(watch);
  const qint64 now = NowMs();
  // With the last call at 5000 ms and this one at 7000, the gap of 2000 exceeds kProgressGapMs and
  // the step counts from 7000; idle time between statements is thus not charged to the next one.
  if (now - w->lastProgressMs_ > kProgressGapMs) w->stepStartMs_ = now;
  w->lastProgressMs_ = now;
  return StatementStop::Requested() || now - w->stepStartMs_ > kStatementBudgetMs;
}

StatementStop::StatementStop(std::function<bool()> requested) : requested_(std::move(requested)) { gStop = this; }

StatementStop::~StatementStop() {
  // Only the object in force clears the pointer; one already replaced by a newer request leaves
  // that in place.
  if (gStop == this) gStop = nullptr;
}

bool StatementStop::Requested() { return gStop && gStop->requested_ && gStop->requested_(); }

std::unique_ptr<SqliteConnection> SqliteConnection::Open(const QString& path, bool create, int busyTimeoutMs,
                                                         DbError* error) {
  const QString name = NextConnectionName();
  sqlite3* handle = nullptr;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // A URI with mode=rw never makes a file where none is.
    db.setDatabaseName(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded) +
                       (create ? QStringLiteral("?mode=rwc") : QStringLiteral("?mode=rw")));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open()) {
      const QSqlError e = db.lastError();
      *error = {e.nativeErrorCode().toInt(), e.databaseText()};
    } else {
      const QVariant v = db.driver()->handle();
      // The type name is checked before the variant's data is read as a pointer.
      if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0) handle = *static_cast<sqlite3* const*>(v.constData());
      if (!handle) *error = {SQLITE_MISUSE, QStringLiteral("the SQLite driver gives no connection handle")};
    }
  }
  // The db copy ended with the block above, as Drop requires.
  if (!handle) {
    Drop(name);
    return nullptr;
  }
  sqlite3_busy_timeout(handle, busyTimeoutMs);
  auto watch = StatementWatch::Apply(handle, error);
  DbStatus st;
  if (!watch) st = *error;
  if (!st) st = Exec(handle, QStringLiteral("PRAGMA journal_mode=DELETE;PRAGMA synchronous=FULL"));
  if (st) {
    *error = *st;
    // The handle is closed here while the local watch is still alive, since its callbacks point to
    // it.
    Drop(name);
    return nullptr;
  }
  ++gOpened;
  return std::unique_ptr<SqliteConnection>(new SqliteConnection(name, handle, std::move(watch)));
}

quint64 SqliteConnection::OpenedCount() { return gOpened; }

// Statements are finalized first, because SQLite does not fully close a handle that still has
// some. The member watch_ is destroyed after this body, and so outlives the handle.
SqliteConnection::~SqliteConnection() {
  for (auto& stmt : kept_) stmt.reset();
  selection_.reset();
  Drop(name_);
}

SqlStatement* SqliteConnection::Statement(Kept which, const std::function<QString()>& sql, DbStatus* error) {
  // The value of Kept is the index, so a new one needs a larger kept_. sql() is asked only while
  // the slot is empty; a failed Prepare leaves it empty and the next call tries again.
  std::unique_ptr<SqlStatement>& kept = kept_[size_t(which)];
  if (kept) return kept.get();
  auto stmt = std::make_unique<SqlStatement>();
  if ((*error = stmt->Prepare(db_, sql(), true))) return nullptr;
  kept = std::move(stmt);
  return kept.get();
}

SqlStatement* SqliteConnection::Selection(const QString& sql, DbStatus* error) {
  if (selection_ && selectionSql_ == sql) return selection_.get();
  // Pointers returned for the earlier text end here. If Prepare then fails, selectionSql_ still
  // holds the old text, which is why the test above also asks for selection_.
  selection_.reset();
  auto stmt = std::make_unique<SqlStatement>();
  if ((*error = stmt->Prepare(db_, sql, true))) return nullptr;
  selection_ = std::move(stmt);
  selectionSql_ = sql;
  return selection_.get();
}

}  // namespace database
