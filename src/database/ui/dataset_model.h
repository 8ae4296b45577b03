#pragma once
#include <QAbstractTableModel>

namespace database {

class DataSourceBD;
struct GridColumns;

// A grid of the database window over what its data source shows: one row per record, the
// columns of the grid's column set (every field of the dataset when it has none). Reset
// after the data source was listed again.
class DataSetModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  DataSetModel(const DataSourceBD& source, const GridColumns& columns, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void Reset();
  const GridColumns& Columns() const { return columns_; }

 private:
  // The index in the dataset's fields of a column; -1 when the dataset has no such field.
  int FieldOf(int column) const;

  const DataSourceBD& source_;
  const GridColumns& columns_;
};

}  // namespace database
