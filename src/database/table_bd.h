#pragma once
#include "data_set.h"

namespace database {

// A table object (T_Hour, T_nAlarmD, ...): one table of its kind at a time, named by its
// address; the only way records are written. While it is open it holds its table, so the
// file keeps one connection; closing releases it.
//
// A lone Post or Delete commits at once; between BeginRun and EndRun every change is one
// transaction, committed only when none failed. A failure is shown once by DBErrorHandler;
// the record being edited is then dropped, and a failed run writes nothing.
class TableBD : public DataSetBD {
 public:
  enum class State { Browse, Insert, Edit };
  using DataSetBD::DataSetBD;
  ~TableBD() override;

  // The table the object opens (TableName); an open object is closed first.
  void SetAddress(const TableAddress& a);
  bool HasAddress() const { return addr_.IsSet(); }
  // Opens on every record of the table, reading the numbers of the first ones only; false
  // (reported) when it cannot.
  bool Open();
  // Drops an edited record; rolls back a run that was not ended.
  void Close() override;
  // Reads the record numbers again; the current record stays when it still exists.
  void Refresh() override;

  State state() const { return state_; }
  // A new, empty record (placed after the others when posted); Edit on an empty table
  // inserts. Both post a record already being edited first.
  void Insert() override;
  void Edit() override;
  // Stores the edited record; true when stored (or nothing was being edited).
  bool Post() override;
  void Cancel() override;
  // Deletes the current record; the next one becomes current.
  bool Delete() override;

  // A field of the record being edited, by name or by position in the kind's field list:
  // a text in the program's notation or a value (field_values.h).
  bool SetValue(const QString& name, QVariant v);
  bool SetValue(int pos, QVariant v);

  bool BeginRun();
  // Commits the run when nothing in it failed, else rolls it back; true when committed.
  bool EndRun();
  bool InRun() const { return run_; }

 protected:
  const Row* EditedRow() const override;
  void CheckBrowseMode() override;

 private:
  bool Fail(const DbError& e);
  void EndEdit();
  bool SetColumn(int i, QVariant v);
  bool CheckEditing();

  State state_ = State::Browse;
  Row buffer_;
  bool modified_ = false;
  bool rowFailed_ = false;
  bool run_ = false;
  bool runFailed_ = false;
  bool held_ = false;
};

}  // namespace database
