#pragma once
#include "data_set.h"

namespace database {

// A query object (Q_Hour, Q_nAlarmD, ...): "SELECT * FROM <table> [WHERE <filter>]" over one
// table of its kind, ordered by the record number, read only. Opening reads the record
// numbers it selects, with the records themselves as far as a block's room goes, in one pass,
// and finishes the statement at once, so an open query holds no lock and keeps no
// connection; records beyond the first block are fetched by number in blocks when shown.
class QueryBD : public DataSetBD {
 public:
  using DataSetBD::DataSetBD;

  // SQL.Clear: the query closes and selects nothing.
  void Clear();
  // The SELECT of a table with the filter; an open query closes. With field names given the
  // query reads only those fields; the others read as empty.
  void Select(const TableAddress& a, const Filter& f, const QStringList& fields = {});
  bool HasSql() const { return hasSql_; }
  const Filter& Where() const { return filter_; }
  // Active := true; false (reported) when the SELECT fails or there is none.
  bool Open();
  void Close() override { Forget(); }
  // Runs the SELECT again.
  void Refresh() override;

 private:
  bool hasSql_ = false;
  Filter filter_;
  QStringList fields_;
};

}  // namespace database
