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

// SQLite's defensive settings on a connection: no writes to the schema or to the file's pages
// through SQL, an untrusted schema (no function with side effects runs from it), no triggers
// and no views (the program makes none). A progress handler ends a statement (SQLITE_INTERRUPT)
// on a stop request (StatementStop), or when one step of it has run kStatementBudgetMs without
// giving a row. The watch holds the handler's state: it must outlive the connection's handle.
inline constexpr int kStatementBudgetMs = 30000;
class StatementWatch {
 public:
  // nullptr and *error set when the library refuses a setting.
  static std::unique_ptr<StatementWatch> Apply(sqlite3* db, DbError* error);
  StatementWatch(const StatementWatch&) = delete;
  StatementWatch& operator=(const StatementWatch&) = delete;

 private:
  StatementWatch() = default;
  static int OnProgress(void* watch);
  static int OnTrace(unsigned event, void* watch, void* statement, void* detail);
  static constexpr qint64 kProgressGapMs = 1000;
  qint64 stepStartMs_ = 0, lastProgressMs_ = 0;
};

// The stop request that ends a running statement on any connection: one per process, set by
// the program's registration for the life of its context.
class StatementStop {
 public:
  explicit StatementStop(std::function<bool()> requested);
  ~StatementStop();
  StatementStop(const StatementStop&) = delete;
  StatementStop& operator=(const StatementStop&) = delete;
  static bool Requested();

 private:
  std::function<bool()> requested_;
};

// One connection to one table file, opened through Qt's SQLite driver with a rollback journal,
// synchronous=FULL and the defensive settings. It keeps the statements it prepared; closing it
// finalizes them and removes the connection, so nothing holds the file afterwards.
class SqliteConnection {
 public:
  // The existing file, or with create a new one (an existing file is opened as it is). A
  // missing folder is not made.
  static std::unique_ptr<SqliteConnection> Open(const QString& path, bool create, int busyTimeoutMs, DbError* error);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  sqlite3* Handle() const { return db_; }
  // The connections opened so far in the process.
  static quint64 OpenedCount();
  // The statements each prepared once on this connection, with the text sql() gives, and
  // kept; each use resets its statement when done, so it is ready to bind.
  enum class Kept { Insert, Update, Delete, Fetch, NumbersAfter, NumbersBefore };
  SqlStatement* Statement(Kept which, const std::function<QString()>& sql, DbStatus* error);
  // The statement of the text sql, kept until a selection of another text takes its place, so
  // that a selection made again is not compiled again; reset by its user when done.
  SqlStatement* Selection(const QString& sql, DbStatus* error);

  int holds = 0;           // table objects that keep the file open
  bool inRun = false;      // a transaction is open
  QList<ColumnDef> columns;  // read once per connection
  bool columnsRead = false;
  QList<int> valueColumns;   // the columns an insert or an update binds

 private:
  SqliteConnection(QString name, sqlite3* db, std::unique_ptr<StatementWatch> watch)
      : name_(std::move(name)), db_(db), watch_(std::move(watch)) {}
  QString name_;
  sqlite3* db_;
  std::unique_ptr<StatementWatch> watch_;  // released after the handle is closed
  std::array<std::unique_ptr<SqlStatement>, 6> kept_;
  QString selectionSql_;
  std::unique_ptr<SqlStatement> selection_;
};

}  // namespace database
