#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <limits>

#include "db_error.h"
#include "row_block.h"
#include "store_types.h"

namespace database {

// A record number beyond every record of a table.
constexpr qint64 kLastRecno = std::numeric_limits<qint64>::max();

// Where the tables live, addressed by (kind, identifier). The program's implementation keeps
// one SQLite file per table below DirProg; another (a shared server) can stand in its place
// without touching the callers.
//
// A table object that is open holds its table; while a table is held its one connection
// stays, and every operation on that table uses it. Operations on a table nobody holds open
// a connection for themselves and close it before they return.
class TableStore {
 public:
  virtual ~TableStore() = default;

  // The full name of the table (TabPathBD); for a file store its path.
  virtual QString Location(const TableAddress& a) const = 0;
  virtual bool Exists(const TableAddress& a) const = 0;
  // A new table with the fields in order; fails when the table cannot be made. A failed
  // creation leaves nothing behind.
  virtual DbStatus Create(const TableAddress& a, const QList<FieldDef>& fields) = 0;
  // Removes a table nobody holds.
  virtual DbStatus Remove(const TableAddress& a) = 0;
  // Puts a finished table nobody holds in the place of another address where no table is;
  // fails, changing nothing, when the source is unfinished or the place is taken.
  virtual DbStatus MoveInto(const TableAddress& from, const TableAddress& to) = 0;

  virtual DbStatus Hold(const TableAddress& a) = 0;
  virtual void Release(const TableAddress& a) = 0;
  virtual bool Held(const TableAddress& a) const = 0;
  // Whether a connection is held on the file that stands at the table's place now (not on one
  // moved, replaced or removed since the connection opened).
  virtual bool HeldOnCurrentFile(const TableAddress& a) const = 0;

  virtual DbStatus Columns(const TableAddress& a, QList<ColumnDef>* out) = 0;
  // The record numbers of the records the filter selects, in the filter's order (by default
  // ascending). With rows given, the same pass reads the fields of the first records into it
  // (every field, or only the named ones in the order given), one place per number, as many
  // records as maxCells values hold. The reading is finished when it returns: no statement
  // stays open on the table.
  virtual DbStatus RecordNumbers(const TableAddress& a, const Filter& f, QList<qint64>* out,
                                 const QStringList& columns = {}, qsizetype maxCells = 0, RowBlock* rows = nullptr) = 0;
  // At most limit record numbers of the whole table next to a record number: those after it
  // (after) or those before it, ascending either way. A number need not exist to be a
  // starting point: 0 starts before the first record, kLastRecno after the last one.
  virtual DbStatus RecordNumbersNear(const TableAddress& a, qint64 from, bool after, int limit,
                                     QList<qint64>* out) = 0;
  // The records of the numbers given, each in the place of its number in the block: every
  // field in the table's order, or only the named ones in the order given. A number whose
  // record no longer exists leaves its place empty.
  virtual DbStatus FetchRows(const TableAddress& a, const QList<qint64>& recnos, const QStringList& columns,
                             RowBlock* out) = 0;

  // Rows are in the table's field order; the auto-increment field is given by the table.
  virtual DbStatus Insert(const TableAddress& a, const Row& row, qint64* recno) = 0;
  virtual DbStatus Update(const TableAddress& a, qint64 recno, const Row& row) = 0;
  virtual DbStatus Delete(const TableAddress& a, qint64 recno) = 0;

  // A writer run on a held table: one transaction. Outside a run every change commits at once.
  virtual DbStatus Begin(const TableAddress& a) = 0;
  virtual DbStatus Commit(const TableAddress& a) = 0;
  virtual DbStatus Rollback(const TableAddress& a) = 0;
};

}  // namespace database
