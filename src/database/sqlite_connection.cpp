#include "sqlite_connection.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <sqlite3.h>

namespace database {
namespace {

QString NextConnectionName() {
  static quint64 counter = 0;
  return QStringLiteral("tavo_table_%1").arg(++counter);
}

void Drop(const QString& name) {
  {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

}  // namespace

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
      if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0) handle = *static_cast<sqlite3* const*>(v.constData());
      if (!handle) *error = {SQLITE_MISUSE, QStringLiteral("the SQLite driver gives no connection handle")};
    }
  }
  if (!handle) {
    Drop(name);
    return nullptr;
  }
  sqlite3_busy_timeout(handle, busyTimeoutMs);
  DbStatus st = Exec(handle, QStringLiteral("PRAGMA journal_mode=DELETE"));
  if (!st) st = Exec(handle, QStringLiteral("PRAGMA synchronous=FULL"));
  if (st) {
    *error = *st;
    Drop(name);
    return nullptr;
  }
  return std::unique_ptr<SqliteConnection>(new SqliteConnection(name, handle));
}

SqliteConnection::~SqliteConnection() {
  for (auto& stmt : kept_) stmt.reset();
  Drop(name_);
}

SqlStatement* SqliteConnection::Statement(Kept which, const std::function<QString()>& sql, DbStatus* error) {
  std::unique_ptr<SqlStatement>& kept = kept_[size_t(which)];
  if (kept) {
    kept->Reset();
    return kept.get();
  }
  auto stmt = std::make_unique<SqlStatement>();
  if ((*error = stmt->Prepare(db_, sql(), true))) return nullptr;
  kept = std::move(stmt);
  return kept.get();
}

}  // namespace database
