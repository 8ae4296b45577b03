#include "grid_model.h"

#include <QMetaMethod>
#include <algorithm>
#include <cstring>
#include <utility>

namespace shell {

namespace {

// Whether the cell holds the kept text itself (the same data and size), not a copy of it.
bool SharesText(const QString& cell, const QString& kept) {
  return cell.isSharedWith(kept) && cell.size() == kept.size() && cell.constData() == kept.constData();
}

}  // namespace

GridModel::GridModel(int colCount, int rowCount, QObject* parent) : QAbstractTableModel(parent) {
  Resize(qMax(colCount, 1), qMax(rowCount, 1));
}

void GridModel::Resize(int cols, int rows) {
  Touch(true);
  qsizetype used = qsizetype(cols_) * rows_;  // the cells that may hold a text
  if (cols != cols_) {
    // The columns first, for the rows as they are, in the list's own memory: each cell of the
    // columns kept trades places with the one at its new index, walked from the last cell when
    // rows widen (a cell moves to a higher index) and from the first when they narrow, so that
    // no cell is displaced before it moves. Widened, the new columns end up with the empty
    // cells from past the old end; narrowed, the dropped cells end up past the new end.
    const qsizetype size = qsizetype(cols) * rows_;
    const int keep = qMin(cols, cols_);
    if (cells_.size() < size) cells_.resize(size);
    QString* const cell = cells_.data();
    const auto move = [&](int r, int c) { std::swap(cell[qsizetype(r) * cols + c], cell[qsizetype(r) * cols_ + c]); };
    if (cols > cols_) {
      for (int r = rows_ - 1; r > 0; --r)
        for (int c = keep - 1; c >= 0; --c) move(r, c);
    } else {
      for (int r = 1; r < rows_; ++r)
        for (int c = 0; c < keep; ++c) move(r, c);
    }
    widths_.resize(cols, defaultWidth_);
    cols_ = cols;
    used = qMax(used, size);
  }
  // Then the rows, in place: the cells past the last row stay, emptied, for a later growth.
  const qsizetype live = qsizetype(cols_) * rows;
  if (live > cells_.size()) cells_.resize(live);  // amortised, one row at a time
  Empty(qMin(live, qsizetype(cols_) * rows_), used);
  rows_ = rows;
  if (currentRow_ >= rows_) currentRow_ = rows_ - 1;
}

void GridModel::Empty(qsizetype from, qsizetype to) {
  // All set from one kept empty text, which under the sanitizers costs less than a clear() per cell.
  static const QString none;
  if (from >= to) return;
  QString* const cell = cells_.data();
  std::fill(cell + from, cell + to, none);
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
  Empty(0, qsizetype(rows_) * cols_);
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
  const QString* const kept = saved_->cells.constData();
  if (reshaped_) {
    cols_ = saved_->cols;
    rows_ = saved_->rows;
    // Into the grid's own cells, in place: a cell that still shares its kept text stays, so that
    // the put-back costs what the round changed, takes no new list and frees what the round took.
    // A list grown far past the kept one goes back whole, giving its memory back.
    constexpr qsizetype kKeptSlack = 64 * 1024;
    if (cells_.capacity() > saved_->cells.size() + kKeptSlack) {
      cells_ = saved_->cells;
      cells_.detach();
    } else {
      cells_.resize(saved_->cells.size());
      QString* const cell = cells_.data();
      const qsizetype size = cells_.size();
      // A run of cells that all share their kept texts holds their bytes: a whole run is passed
      // over by one comparison of memory, and only the runs that differ are looked at cell by cell.
      constexpr qsizetype kRun = 32;
      for (qsizetype from = 0; from < size; from += kRun) {
        const qsizetype to = qMin(size, from + kRun);
        if (std::memcmp(static_cast<const void*>(cell + from), static_cast<const void*>(kept + from),
                        size_t(to - from) * sizeof(QString)) == 0)
          continue;
        for (qsizetype at = from; at < to; ++at)
          if (!SharesText(cell[at], kept[at])) cell[at] = kept[at];
      }
    }
  } else {
    QString* const cell = cells_.data();
    for (const qsizetype at : std::as_const(changedCells_)) cell[at] = kept[at];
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
