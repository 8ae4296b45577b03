#pragma once
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <memory>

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
  // The statements each prepared once on this connection, with the text sql() gives, and
  // kept: reset and ready to bind.
  enum class Kept { Insert, Update, Delete, Fetch };
  SqlStatement* Statement(Kept which, const std::function<QString()>& sql, DbStatus* error);

  int holds = 0;           // table objects that keep the file open
  bool inRun = false;      // a transaction is open
  QList<ColumnDef> columns;  // read once per connection
  bool columnsRead = false;
  QList<int> valueColumns;   // the columns an insert or an update binds

 private:
  explicit SqliteConnection(QString name, sqlite3* db) : name_(std::move(name)), db_(db) {}
  QString name_;
  sqlite3* db_;
  std::array<std::unique_ptr<SqlStatement>, 4> kept_;
};

}  // namespace database
