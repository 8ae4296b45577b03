#include "grid_model.h"

#include <QMetaMethod>
#include <algorithm>
#include <utility>

namespace shell {
namespace {

// Empties the cells [from, to) by assigning them the null text: one call into the string
// library per cell, where clear() made inline costs several checks and a swap.
void EmptyCells(QString* from, QString* const to) {
  static const QString kNone;
  for (; from != to; ++from) *from = kNone;
}

}  // namespace

GridModel::GridModel(int colCount, int rowCount, QObject* parent) : QAbstractTableModel(parent) {
  Resize(qMax(colCount, 1), qMax(rowCount, 1));
}

void GridModel::Resize(int cols, int rows) {
  Touch(true);
  if (cols == cols_) {  // rows only, in place: the cells past the last row stay, emptied, for a later growth
    const qsizetype live = qsizetype(cols) * rows, had = qsizetype(cols) * rows_;
    if (live > cells_.size()) cells_.resize(live);  // amortised, one row at a time
    if (had > live) EmptyCells(cells_.data() + live, cells_.data() + had);
    rows_ = rows;
    if (currentRow_ >= rows_) currentRow_ = rows_ - 1;
    return;
  }
  QList<QString> cells(qsizetype(cols) * rows);
  const int keepCols = qMin(cols, cols_);
  const int keepRows = qMin(rows, rows_);
  for (int r = 0; r < keepRows; ++r)
    for (int c = 0; c < keepCols; ++c) cells[qsizetype(r) * cols + c] = std::move(cells_[qsizetype(r) * cols_ + c]);
  cells_ = std::move(cells);
  widths_.resize(cols, defaultWidth_);
  cols_ = cols;
  rows_ = rows;
  if (currentRow_ >= rows_) currentRow_ = rows_ - 1;
}

void GridModel::SetRowCount(int n) {
  n = qMax(n, 1);
  if (n == rows_) return;
  beginResetModel();
  Resize(cols_, n);
  endResetModel();
}

void GridModel::SetColCount(int n) {
  n = qMax(n, 1);
  if (n == cols_) return;
  beginResetModel();
  Resize(n, rows_);
  endResetModel();
}

QString GridModel::Cell(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return {};
  return cells_[qsizetype(row) * cols_ + col];
}

bool GridModel::Store(qsizetype at, const QString& text) {
  if (cells_.constData()[at] == text) return false;  // read without taking a copy of shared cells
  cells_.data()[at] = text;
  if (!changed_) Touch();
  if (saved_ && !reshaped_) changedCells_.append(at);
  return true;
}

void GridModel::Touch(bool reshaped) {
  if (!changed_ && told_) told_->append(this);
  changed_ = true;
  reshaped_ = reshaped_ || reshaped;
}

void GridModel::CellsChanged(int row, int firstCol, int lastCol) {
  // Said only to a listener; the callers checked the span against the grid's size.
  static const QMetaMethod kSignal = QMetaMethod::fromSignal(&QAbstractItemModel::dataChanged);
  if (!isSignalConnected(kSignal)) return;
  static const QList<int> kDisplay{Qt::DisplayRole};
  emit dataChanged(createIndex(row, firstCol), createIndex(row, lastCol), kDisplay);
}

void GridModel::SetCell(int col, int row, const QString& text) {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return;
  if (Store(qsizetype(row) * cols_ + col, text)) CellsChanged(row, col, col);
}

QStringList GridModel::RowTexts(int row) const {
  QStringList out;
  for (int c = 0; c < cols_; ++c) out << Cell(c, row);
  return out;
}

void GridModel::SetRowTexts(int row, const QStringList& texts) {
  if (row < 0 || row >= rows_) return;
  int first = -1, last = -1;  // the span of the cells that changed, said once
  const qsizetype base = qsizetype(row) * cols_;
  const QString* in = texts.constData();
  for (int c = 0; c < cols_ && c < texts.size(); ++c) {
    if (!Store(base + c, in[c])) continue;
    if (first < 0) first = c;
    last = c;
  }
  if (first >= 0) CellsChanged(row, first, last);
}

void GridModel::SetRowsTexts(int row, QList<QString> texts) {
  if (row < 0 || row >= rows_) return;
  const qsizetype first = qsizetype(row) * cols_;
  const qsizetype count = qMin(texts.size(), qsizetype(rows_) * cols_ - first);
  if (count <= 0) return;
  beginResetModel();
  std::move(texts.begin(), texts.begin() + count, cells_.begin() + first);
  Touch(true);
  endResetModel();
}

void GridModel::ClearCells() {
  beginResetModel();
  EmptyCells(cells_.data(), cells_.data() + qsizetype(rows_) * cols_);
  Touch(true);
  endResetModel();
}

void GridModel::ClearRow(int row) {
  if (row < 0 || row >= rows_) return;
  int first = -1, last = -1;
  const qsizetype base = qsizetype(row) * cols_;
  for (int c = 0; c < cols_; ++c) {
    if (cells_.constData()[base + c].isEmpty()) continue;  // an empty text counts as none
    Store(base + c, QString());
    if (first < 0) first = c;
    last = c;
  }
  if (first >= 0) CellsChanged(row, first, last);
}

void GridModel::SetRow(int row) {
  row = qBound(0, row, rows_ - 1);
  if (row == currentRow_) return;
  currentRow_ = row;
  Touch();
  emit CurrentRowChanged(row);
}

int GridModel::ColWidth(int col) const { return col >= 0 && col < cols_ ? widths_[col] : 0; }

void GridModel::SetColWidth(int col, int width) {
  if (col < 0 || col >= cols_ || std::as_const(widths_)[col] == width) return;
  widths_[col] = width;
  Touch();
  emit ColWidthChanged(col, width);
}

void GridModel::SetDefaultColWidth(int width) {
  defaultWidth_ = width;
  Touch();
  for (int c = 0; c < cols_; ++c) SetColWidth(c, width);
}

void GridModel::Save(QList<GridModel*>* told) {
  told_ = told;
  saved_ = std::make_unique<Saved>(Saved{cols_, rows_, currentRow_, defaultWidth_, cells_, widths_});
  cells_.detach();  // the grid's own cells, so that a changed cell copies no other
  changed_ = reshaped_ = false;
  changedCells_.clear();
}

void GridModel::Restore() {
  if (!saved_ || !changed_) return;
  beginResetModel();
  if (reshaped_) {
    cols_ = saved_->cols;
    rows_ = saved_->rows;
    cells_ = saved_->cells;
    // The grid's own cells at once: a cell set in the next round then copies nothing, and the
    // round that reshaped the grid frees as much as it took.
    cells_.detach();
  } else {
    for (const qsizetype at : std::as_const(changedCells_)) cells_[at] = saved_->cells[at];
  }
  currentRow_ = saved_->currentRow;
  defaultWidth_ = saved_->defaultWidth;
  widths_ = saved_->widths;
  changed_ = reshaped_ = false;
  changedCells_.clear();
  endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant GridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return Cell(index.column(), index.row());
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole) return false;
  SetCell(index.column(), index.row(), value.toString());
  return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

}  // namespace shell
