#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <vector>

#include "db_error.h"

struct sqlite3;
struct sqlite3_stmt;

namespace database {

// The engine's code and message of the last failure on a connection.
DbError LastError(sqlite3* db);
// Runs statements that return nothing the caller needs.
DbStatus Exec(sqlite3* db, const QString& sql);
// A name as an SQL delimited identifier: in double quotes, a double quote in it doubled.
QString QuoteIdent(const QString& name);

// One prepared statement on a connection handle, finalized with the object. Values are bound
// as UTF-8 texts, 64-bit integers, doubles or null.
class SqlStatement {
 public:
  SqlStatement() = default;
  ~SqlStatement();
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  DbStatus Prepare(sqlite3* db, const QString& sql, bool persistent = false);
  bool Prepared() const { return stmt_ != nullptr; }
  sqlite3_stmt* Handle() const { return stmt_; }
  // Bindings count from 1.
  void Bind(int i, const QVariant& v);
  // The values of the row's columns given, in their order, from the first binding on; their
  // texts go to one buffer the statement keeps, so a run binds without an allocation a value.
  void BindRow(const QList<QVariant>& row, const QList<int>& columns);
  // The next row: true with a row, false at the end; *error is set on a failure.
  bool Step(DbStatus* error);
  // Runs to the end; the failure when it does not get there.
  DbStatus Run();
  // Columns count from 0.
  int ColumnCount() const;
  QVariant Column(int i) const;
  // A column's value as UTF-8 text, valid until the next step; and as a QString.
  QByteArrayView Utf8(int i) const;
  QString Text(int i) const;
  // Ready to run again, bindings cleared.
  void Reset();
  void Finalize();

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  QList<QByteArray> texts_;  // the bound texts, alive until the next reset
  std::vector<char> rowTexts_;  // the texts of BindRow, alive until the next one
};

}  // namespace database
