#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <memory>

#include "db_error.h"
#include "field_defs.h"
#include "kinds.h"
#include "store_types.h"
#include "table_store.h"

namespace database {

class TableSet;

// The values a query reads with its record numbers at its opening: the first records as far
// as this room goes; those after them are read in blocks when shown.
inline constexpr qsizetype kOpenCells = 1 << 20;

// What a table object and a query object share: the open state, the record numbers of the
// records they show in their order, the current record, and the records themselves, fetched
// from the store in blocks when first shown, the blocks growing while records are read one
// after another. A query knows every record number from its opening; a table knows those of
// a window around the current record, widened as it moves, and reads the others only when a
// position or the count is asked for. Fields are read by name or by position in the kind's
// field list (FieldDefsBD).
class DataSetBD {
 public:
  DataSetBD(TableSet& owner, const KindInfo& kind, const char* name);
  virtual ~DataSetBD() = default;
  DataSetBD(const DataSetBD&) = delete;
  DataSetBD& operator=(const DataSetBD&) = delete;

  const KindInfo& Kind() const { return kind_; }
  const char* Name() const { return name_; }
  const TableAddress& Address() const { return addr_; }
  bool Active() const { return active_; }

  int RecordCount() const;
  // The position of the current record from 1; 0 when there is none.
  int RecNo() const;
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  // Next on the last record and Prior on the first stay where they are.
  void First();
  void Prior();
  void Next();
  void Last();

  // The fields of the open dataset in the table's order.
  const QList<ColumnDef>& Fields() const { return cols_; }
  int FieldIndex(const QString& name) const;
  // The current record's field as the program shows it (field_values.h), by name or by
  // position in the kind's field list; empty when closed, without a record or no such field.
  QString Text(const QString& name) const;
  QString Text(int pos) const;
  // The same as a typed value; null when there is none.
  QVariant Value(const QString& name) const;
  QVariant Value(int pos) const;
  // The record number of the current record; 0 when there is none.
  qint64 RecordNumber() const;
  // For grids: the text of a field (an index of Fields()) of the record at an index of the
  // shown records, the current record unchanged; empty outside them.
  QString TextAt(int index, int column) const;
  // The record at an index of the shown records becomes the current one.
  void GoTo(int index);

  virtual void Close() = 0;
  virtual void Refresh() = 0;
  // Changes: a query refuses them with an error.
  virtual void Insert();
  virtual void Edit();
  virtual bool Post();
  virtual void Cancel();
  virtual bool Delete();

 protected:
  // Reads the fields and the record numbers, and in the same pass the records themselves as
  // far as a block's room goes; the first record becomes current. With names given only those
  // fields are read (in the table's order), the others read as empty. A failure is reported
  // and leaves the dataset closed.
  bool OpenRecords(const Filter& f, const QStringList& only = {});
  // The same over every record of the table, reading only the first window of numbers.
  bool OpenWindow();
  // The window starts again at the record number (or the next one), else at the last record;
  // false (reported) when it cannot be read.
  bool WindowAt(qint64 recno);
  // Every record number read, the current record kept; false (reported) when it cannot be.
  bool MakeWhole() const;
  // A new record number into the known ones, current.
  void PlaceNew(qint64 recno);
  // The current record number is gone: the next one becomes current, else the last one.
  void DropCurrent();
  // The shown record's values changed at the current record.
  void StoreCurrent(const Row& row);
  void Forget();
  void Report(const DbError& e) const;
  // The field name at a position of the kind's field list; empty outside it.
  QString NameAt(int pos) const;
  // The index in Fields() of the field named at a position of the kind's field list; -1 when
  // there is none.
  int ColumnAt(int pos) const;
  QString TextOfColumn(int i) const;
  QVariant ValueOfColumn(int i) const;
  // The block holding the record at an index of the record numbers, fetched with it when not
  // yet read, and the record's place in it; null when there is none.
  const RowBlock* BlockAt(int index, qsizetype* place) const;
  // The record being edited, which the fields show instead of the current one; null when none.
  virtual const Row* EditedRow() const { return nullptr; }
  // Before a move: a table posts or cancels the record it is editing.
  virtual void CheckBrowseMode() {}
  void Place(int index);

  TableSet& owner_;
  const KindInfo& kind_;
  const FieldDefs& defs_;  // the kind's field list
  const char* name_;
  TableAddress addr_;
  bool active_ = false;
  QList<ColumnDef> cols_;
  QStringList fetched_;  // the names of the fields read; empty when every field is
  mutable QHash<QString, int> colIndex_;  // made at the first look-up of a name after an opening
  // The known record numbers; whether they reach the first and the last record (both for a
  // query, and for a table once it read them all).
  mutable QList<qint64> recnos_;
  mutable bool atStart_ = true, atEnd_ = true;
  mutable int cur_ = -1;
  bool bof_ = true, eof_ = true;

 private:
  // Adds the numbers next to the known ones, after or before them; false when there are none.
  bool Widen(bool after) const;
  // OpenRecords on the table held.
  bool ReadRecords(const Filter& f, const QStringList& only);
  void SetWindow(const QList<qint64>& recnos, bool atStart, bool atEnd) const;
  // The block read holds the records of recnos_[blockFrom_...]; forgotten when they move.
  void DropBlock() const;
  bool Whole() const { return atStart_ && atEnd_; }
  // The first or the last window of the table; false (reported) when it cannot be read.
  bool WindowAtEnd(bool last) const;
  void TakeColumns(const QList<ColumnDef>& cols, const QStringList& only);

  // The text of a field of a record as the program shows it.
  QString TextIn(const RowBlock& b, qsizetype place, int column) const;

  mutable RowBlock block_;
  mutable int blockFrom_ = 0;
  mutable int blockSize_ = 0;  // the records the last read asked for
  mutable bool fetchFailed_ = false;
  mutable bool wholeFailed_ = false;
  mutable int widenSize_ = 0;
  // Names looked up before, kept (so that their characters stay where they are) and found
  // again by the address of the characters: callers name fields with the field list's own
  // strings, so a read of many records looks each name up once. Made at the first look-up;
  // a name counts only for the opening it was seen in (seenOpening_).
  struct SeenName {
    QString name;
    int index = -1;
    quint64 opening = 0;
  };
  mutable std::unique_ptr<std::array<SeenName, 256>> nameSeen_;
  quint64 seenOpening_ = 1;
  mutable QList<int> posColumns_;  // ColumnAt by position, for the field list's generation
  mutable quint64 posGeneration_ = 0;
};

}  // namespace database
