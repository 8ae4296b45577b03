#include "data_set.h"

#include "field_values.h"
#include "table_set.h"

namespace database {
namespace {

constexpr int kBlock = 64;          // records fetched together
constexpr int kCachedRows = 1024;   // the cache starts again beyond this

DbError ReadOnly(const char* name) {
  return {0, QStringLiteral(u"набор данных %1 только для чтения").arg(QLatin1String(name))};
}

}  // namespace

DataSetBD::DataSetBD(TableSet& owner, const KindInfo& kind, const char* name)
    : owner_(owner), kind_(kind), defs_(owner.Defs(kind.bit)), name_(name) {}

void DataSetBD::Report(const DbError& e) const { owner_.Report(e); }

bool DataSetBD::OpenRecords(const Filter& f, const QStringList& only) {
  Forget();
  TableStore& store = owner_.Store();
  QList<ColumnDef> cols;
  QList<qint64> recnos;
  DbStatus st = store.Columns(addr_, &cols);
  if (!st) st = store.RecordNumbers(addr_, f, &recnos);
  if (st) {
    Report(*st);
    return false;
  }
  for (const ColumnDef& c : cols)
    if (only.isEmpty() || only.contains(c.name)) cols_ << c;
  for (int i = 0; i < cols_.size(); ++i) colIndex_.insert(cols_[i].name, i);
  if (!only.isEmpty())
    for (const ColumnDef& c : cols_) fetched_ << c.name;
  recnos_ = recnos;
  active_ = true;
  Place(recnos_.isEmpty() ? -1 : 0);
  bof_ = true;
  eof_ = recnos_.isEmpty();
  return true;
}

void DataSetBD::Forget() {
  active_ = false;
  cols_.clear();
  fetched_.clear();
  colIndex_.clear();
  recnos_.clear();
  cache_.clear();
  fetchFailed_ = false;
  cur_ = -1;
  bof_ = eof_ = true;
  posColumns_.clear();
  posGeneration_ = 0;
}

void DataSetBD::Place(int index) {
  cur_ = index;
  bof_ = eof_ = false;
}

void DataSetBD::First() {
  if (!active_) return;
  CheckBrowseMode();
  Place(recnos_.isEmpty() ? -1 : 0);
  bof_ = true;
  eof_ = recnos_.isEmpty();
}

void DataSetBD::Last() {
  if (!active_) return;
  CheckBrowseMode();
  Place(int(recnos_.size()) - 1);
  eof_ = true;
  bof_ = recnos_.isEmpty();
}

void DataSetBD::Next() {
  if (!active_) return;
  CheckBrowseMode();
  if (cur_ + 1 < recnos_.size()) Place(cur_ + 1);
  else eof_ = true;
}

void DataSetBD::Prior() {
  if (!active_) return;
  CheckBrowseMode();
  if (cur_ > 0) Place(cur_ - 1);
  else bof_ = true;
}

const Row* DataSetBD::RowAt(int index) const {
  if (index < 0 || index >= recnos_.size()) return nullptr;
  auto it = cache_.constFind(recnos_[index]);
  if (it != cache_.constEnd()) return &*it;
  if (fetchFailed_) return nullptr;
  const int from = index / kBlock * kBlock;
  QHash<qint64, Row> rows;
  if (DbStatus st = owner_.Store().FetchRows(addr_, recnos_.mid(from, kBlock), fetched_, &rows)) {
    fetchFailed_ = true;
    Report(*st);
    return nullptr;
  }
  if (cache_.size() + rows.size() > kCachedRows) cache_.clear();
  cache_.insert(rows);
  it = cache_.constFind(recnos_[index]);
  return it == cache_.constEnd() ? nullptr : &*it;
}

const Row* DataSetBD::ShownRow() const { return active_ ? RowAt(cur_) : nullptr; }

QString DataSetBD::NameAt(int pos) const { return defs_.FieldName(pos); }

int DataSetBD::ColumnAt(int pos) const {
  if (posGeneration_ != defs_.Generation()) {
    posColumns_.clear();
    for (int p = 1; p <= defs_.Capacity(); ++p) posColumns_ << FieldIndex(defs_.FieldName(p));
    posGeneration_ = defs_.Generation();
  }
  return pos >= 1 && pos <= posColumns_.size() ? posColumns_[pos - 1] : -1;
}

QString DataSetBD::TextOfColumn(int i) const {
  const Row* row = i < 0 ? nullptr : ShownRow();
  return row && i < row->size() ? DisplayText(cols_[i].type, row->at(i)) : QString();
}

QVariant DataSetBD::ValueOfColumn(int i) const {
  const Row* row = i < 0 ? nullptr : ShownRow();
  return row && i < row->size() ? TypedValue(cols_[i].type, row->at(i)) : QVariant();
}

QString DataSetBD::Text(const QString& name) const { return TextOfColumn(FieldIndex(name)); }
QString DataSetBD::Text(int pos) const { return TextOfColumn(ColumnAt(pos)); }
QVariant DataSetBD::Value(const QString& name) const { return ValueOfColumn(FieldIndex(name)); }
QVariant DataSetBD::Value(int pos) const { return ValueOfColumn(ColumnAt(pos)); }

qint64 DataSetBD::RecordNumber() const { return active_ && cur_ >= 0 ? recnos_[cur_] : 0; }

QString DataSetBD::TextAt(int index, int column) const {
  if (!active_ || column < 0 || column >= cols_.size()) return QString();
  const Row* row = RowAt(index);
  return row && column < row->size() ? DisplayText(cols_[column].type, row->at(column)) : QString();
}

void DataSetBD::GoTo(int index) {
  if (!active_ || index < 0 || index >= recnos_.size()) return;
  CheckBrowseMode();
  Place(index);
}

void DataSetBD::Insert() { Report(ReadOnly(name_)); }
void DataSetBD::Edit() { Report(ReadOnly(name_)); }
bool DataSetBD::Post() {
  Report(ReadOnly(name_));
  return false;
}
void DataSetBD::Cancel() {}
bool DataSetBD::Delete() {
  Report(ReadOnly(name_));
  return false;
}

}  // namespace database
