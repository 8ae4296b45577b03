#pragma once

namespace database {

class DataSetBD;

// A data source (DatHour, nDatAlarmD, ...): which object of its kind, the table or the query,
// the field readers and the navigator work on at the moment.
class DataSourceBD {
 public:
  explicit DataSourceBD(const char* name) : name_(name) {}
  const char* Name() const { return name_; }
  void Bind(DataSetBD* ds) { ds_ = ds; }
  DataSetBD* DataSet() const { return ds_; }

 private:
  const char* name_;
  DataSetBD* ds_ = nullptr;
};

// A navigator (DBNavHour, nDBNavAlarmD, ...): its buttons act on what its data source shows;
// with nothing open they do nothing.
class NavigatorBD {
 public:
  enum class Btn { First, Prior, Next, Last, Insert, Delete, Edit, Post, Cancel, Refresh };
  NavigatorBD(const char* name, const DataSourceBD& source) : name_(name), source_(source) {}
  const char* Name() const { return name_; }
  void BtnClick(Btn b) const;

 private:
  const char* name_;
  const DataSourceBD& source_;
};

}  // namespace database
