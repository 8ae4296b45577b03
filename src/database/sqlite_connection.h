#pragma once
#include <QList>
#include <QString>
#include <memory>
#include <unordered_map>

#include "db_error.h"
#include "sqlite_statement.h"
#include "store_types.h"

struct sqlite3;

namespace database {

// One connection to one table file, opened through Qt's SQLite driver with a rollback journal
// and synchronous=FULL. It keeps the statements it prepared; closing it finalizes them and
// removes the connection, so nothing holds the file afterwards.
class SqliteConnection {
 public:
  // The existing file, or with create a new one (an existing file is opened as it is). A
  // missing folder is not made.
  static std::unique_ptr<SqliteConnection> Open(const QString& path, bool create, int busyTimeoutMs, DbError* error);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* Handle() const { return db_; }
  // A statement prepared once on this connection and kept; reset and ready to bind.
  SqlStatement* Kept(const QString& sql, DbStatus* error);

  int holds = 0;           // table objects that keep the file open
  bool inRun = false;      // a transaction is open
  QList<ColumnDef> columns;  // read once per connection
  bool columnsRead = false;
  QString insertSql, updateSql, fetchSql;  // texts of the kept statements, built once

 private:
  explicit SqliteConnection(QString name, sqlite3* db) : name_(std::move(name)), db_(db) {}
  QString name_;
  sqlite3* db_;
  std::unordered_map<QString, std::unique_ptr<SqlStatement>> kept_;
};

}  // namespace database
