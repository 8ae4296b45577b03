#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include "db_error.h"
#include "field_defs.h"
#include "kinds.h"
#include "store_types.h"

namespace database {

class TableSet;

// What a table object and a query object share: the open state, the record numbers of the
// records they show, ascending, the current record, and the records themselves, fetched
// from the store in blocks when first shown. Fields are read by name or by position in the
// kind's field list (FieldDefsBD).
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

  int RecordCount() const { return active_ ? int(recnos_.size()) : 0; }
  // The position of the current record from 1; 0 when there is none.
  int RecNo() const { return cur_ + 1; }
  bool Bof() const { return bof_; }
  bool Eof() const { return eof_; }
  // Next on the last record and Prior on the first stay where they are.
  void First();
  void Prior();
  void Next();
  void Last();

  // The fields of the open dataset in the table's order.
  const QList<ColumnDef>& Fields() const { return cols_; }
  int FieldIndex(const QString& name) const { return colIndex_.value(name, -1); }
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
  // Reads the fields and the record numbers; the first record becomes current. With names
  // given only those fields are read (in the table's order), the others read as empty. A
  // failure is reported and leaves the dataset closed.
  bool OpenRecords(const Filter& f, const QStringList& only = {});
  void Forget();
  void Report(const DbError& e) const;
  // The field name at a position of the kind's field list; empty outside it.
  QString NameAt(int pos) const;
  // The index in Fields() of the field named at a position of the kind's field list; -1 when
  // there is none.
  int ColumnAt(int pos) const;
  QString TextOfColumn(int i) const;
  QVariant ValueOfColumn(int i) const;
  // The record at an index of the record numbers, fetched with its block when not yet read.
  const Row* RowAt(int index) const;
  // The record the fields show: the current one, or the one being edited.
  virtual const Row* ShownRow() const;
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
  QHash<QString, int> colIndex_;
  QList<qint64> recnos_;
  int cur_ = -1;
  bool bof_ = true, eof_ = true;
  mutable QHash<qint64, Row> cache_;
  mutable bool fetchFailed_ = false;
  mutable QList<int> posColumns_;  // ColumnAt by position, for the field list's generation
  mutable quint64 posGeneration_ = 0;
};

}  // namespace database
