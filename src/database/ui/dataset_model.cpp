/*
 * Presents the dataset behind a data source as a flat, read-only table. Each call asks the source
 * for its dataset and nothing is cached, so the model copes with a source that has none or gets
 * another; views notice only after Reset.
 */
#include "dataset_model.h"

#include "database/data_set.h"
#include "database/data_source.h"
#include "database/grid_columns.h"

namespace database {

DataSetModel::DataSetModel(const DataSourceBD& source, const GridColumns& columns, QObject* parent)
    : QAbstractTableModel(parent), source_(source), columns_(columns) {}

int DataSetModel::rowCount(const QModelIndex& parent) const {
  const DataSetBD* ds = source_.DataSet();
  return parent.isValid() || !ds ? 0 : ds->RecordCount();
}

int DataSetModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  if (!columns_.columns.empty()) return int(columns_.columns.size());
  const DataSetBD* ds = source_.DataSet();
  return ds ? int(ds->Fields().size()) : 0;
}

int DataSetModel::FieldOf(int column) const {
  const DataSetBD* ds = source_.DataSet();
  if (!ds) return -1;
  // Without a column set, grid columns are the dataset's fields in order.
  if (columns_.columns.empty()) return column;
  return ds->FieldIndex(QLatin1String(columns_.columns[column].field));
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
  const DataSetBD* ds = source_.DataSet();
  if (!ds || !index.isValid() || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)) return {};
  return ds->TextAt(index.row(), FieldOf(index.column()));
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Vertical) return section + 1;
  if (!columns_.columns.empty())
    return section < int(columns_.columns.size()) ? ColumnTitle(columns_.columns[section]) : QVariant();
  const DataSetBD* ds = source_.DataSet();
  return ds && section < ds->Fields().size() ? ds->Fields()[section].name : QVariant();
}

void DataSetModel::Reset() {
  // No data changes between the two calls; they make the views ask for rows and columns again.
  beginResetModel();
  endResetModel();
}

}  // namespace database
