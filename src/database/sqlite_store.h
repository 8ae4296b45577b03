#pragma once
#include <QHash>
#include <QString>
#include <memory>
#include <unordered_map>

#include "shell/paths.h"
#include "table_store.h"

namespace database {

class SqliteConnection;

// The program's table store: one SQLite file per table at the table's path below DirProg
// (Data\Bd_Mesk.DB, nHour\nh_<id>.db, ...), holding one table named after its kind. Fields
// keep their order and type letters in the declared column types; the record number is the
// table's rowid, which the auto-increment field stands for.
class SqliteTableStore : public TableStore {
 public:
  explicit SqliteTableStore(shell::ProgPaths paths, int busyTimeoutMs = 1000);
  ~SqliteTableStore() override;

  QString Location(const TableAddress& a) const override;
  bool Exists(const TableAddress& a) const override;
  DbStatus Create(const TableAddress& a, const QList<FieldDef>& fields) override;
  DbStatus Remove(const TableAddress& a) override;
  DbStatus MoveInto(const TableAddress& from, const TableAddress& to) override;
  DbStatus Hold(const TableAddress& a) override;
  void Release(const TableAddress& a) override;
  bool Held(const TableAddress& a) const override;
  bool HeldOnCurrentFile(const TableAddress& a) const override;
  DbStatus Columns(const TableAddress& a, QList<ColumnDef>* out) override;
  DbStatus RecordNumbers(const TableAddress& a, const Filter& f, QList<qint64>* out, const QStringList& columns = {},
                         qsizetype maxCells = 0, RowBlock* rows = nullptr) override;
  DbStatus RecordNumbersNear(const TableAddress& a, qint64 from, bool after, int limit, QList<qint64>* out) override;
  DbStatus FetchRows(const TableAddress& a, const QList<qint64>& recnos, const QStringList& columns,
                     RowBlock* out) override;
  DbStatus Insert(const TableAddress& a, const Row& row, qint64* recno) override;
  DbStatus Update(const TableAddress& a, qint64 recno, const Row& row) override;
  DbStatus Delete(const TableAddress& a, qint64 recno) override;
  DbStatus Begin(const TableAddress& a) override;
  DbStatus Commit(const TableAddress& a) override;
  DbStatus Rollback(const TableAddress& a) override;

  // Runs a statement on the file: on the held connection outside a writer's run, else on a
  // connection of its own for the call; another writer's lock is waited for busyMs at most.
  DbStatus ExecWaiting(const TableAddress& a, const QString& sql, int busyMs);
  // Connections open at this moment (every one belongs to a held table).
  int ConnectionCount() const { return int(held_.size()); }
  // The column type a field is declared with, and the field type of a declared column type.
  static QString DeclaredType(const FieldDef& f);
  static ColumnDef ColumnOfDeclared(const QString& name, QByteArrayView declared, bool primaryKey);
  // The statement that makes a table of the fields.
  static QString CreationSql(const QString& table, const QList<FieldDef>& fields);
  // The columns of a table as its description lists them (PRAGMA table_info), known once a
  // connection of the process read them for a table of this creation text; false when none did.
  static bool KnownColumns(const QByteArray& creation, QList<ColumnDef>* cols);
  static void KeepColumns(const QByteArray& creation, const QList<ColumnDef>& cols);

 private:
  // The connection of one call: the held one, or one opened for the call alone.
  struct Use {
    SqliteConnection* conn = nullptr;
    std::unique_ptr<SqliteConnection> own;
  };
  Use Connect(const TableAddress& a, DbStatus* error);
  SqliteConnection* HeldConnection(const TableAddress& a) const;
  DbStatus ColumnsOf(SqliteConnection& c, const TableAddress& a, QList<ColumnDef>* out);
  DbStatus Transaction(const TableAddress& a, const QString& sql, bool inRun);
  // An insert (inserted given) or an update of the record recno.
  DbStatus Write(const TableAddress& a, qint64 recno, const Row& row, qint64* inserted);
  struct AddressHash {
    size_t operator()(const TableAddress& a) const { return qHash(a.ident, a.kind); }
  };

  shell::ProgPaths paths_;
  int busyTimeoutMs_;
  // The address of a table's file: the registry and the gas table are one file whatever the
  // identifier, so that each file has one connection.
  static TableAddress Key(const TableAddress& a);
  std::unordered_map<TableAddress, std::unique_ptr<SqliteConnection>, AddressHash> held_;
};

}  // namespace database
