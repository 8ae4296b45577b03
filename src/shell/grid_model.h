#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace shell {

// A string grid with the program's semantics: row 0 is the head, cells are addressed
// (column, row) from 0, RowCount/ColCount size the grid, Row is the current row and a
// column width of 1 hides the column. It is also a table model for the windows.
class GridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit GridModel(int colCount = 5, int rowCount = 5, QObject* parent = nullptr);

  int RowCount() const { return rows_; }
  int ColCount() const { return cols_; }
  void SetRowCount(int n);
  void SetColCount(int n);

  QString Cell(int col, int row) const;
  void SetCell(int col, int row, const QString& text);
  QStringList RowTexts(int row) const;
  void SetRowTexts(int row, const QStringList& texts);
  // The cells from row `row` on from row-major texts, ColCount to a row (those past the last
  // row left out), told to a view as one reset rather than cell by cell.
  void SetRowsTexts(int row, QList<QString> texts);
  // Every cell written in place by fill(cells), row-major, ColCount to a row, head included:
  // the grid first takes `rows` rows (at least one) on the cells it has, whose memory it keeps
  // from one fill to the next; a cell keeps its text (a new one is empty) until fill sets it.
  // Told to a view as one reset. The column widths stay.
  template <class Fill>
  void SetAllTexts(int rows, Fill&& fill) {
    beginResetModel();
    Resize(cols_, qMax(rows, 1));
    fill(cells_.data());
    endResetModel();
  }
  void ClearCells();
  // Every cell of the row emptied; the span of those that held a text told once.
  void ClearRow(int row);

  int Row() const { return currentRow_; }
  void SetRow(int row);

  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  bool ColHidden(int col) const { return ColWidth(col) <= 1; }
  int DefaultColWidth() const { return defaultWidth_; }
  void SetDefaultColWidth(int width);

  // Keeps the grid's cells, sizes, widths and current row as they are now; Restore puts them
  // back when the grid changed since (only the cells set one by one, when its size stayed).
  // With told, the grid appends itself to *told at its first change after Save or Restore.
  void Save(QList<GridModel*>* told = nullptr);
  void Restore();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 signals:
  void CurrentRowChanged(int row);
  void ColWidthChanged(int col, int width);

 private:
  void Resize(int cols, int rows);
  // Empties the cells at the indexes from..to of cells_.
  void Empty(qsizetype from, qsizetype to);
  // Puts a text into the cell at index at of cells_; false when it held that text already.
  bool Store(qsizetype at, const QString& text);
  void CellsChanged(int row, int firstCol, int lastCol);
  // Marks the grid changed since Save or Restore (reshaped: every cell is put back).
  void Touch(bool reshaped = false);

  int cols_ = 0;
  int rows_ = 0;
  int currentRow_ = 1;
  int defaultWidth_ = 64;
  QList<QString> cells_;  // row-major, rows_ * cols_, then empty cells kept from more rows before
  QList<int> widths_;

  struct Saved {
    int cols, rows, currentRow, defaultWidth;
    QList<QString> cells;
    QList<int> widths;
  };
  std::unique_ptr<Saved> saved_;
  bool changed_ = false;   // since Save or Restore
  bool reshaped_ = false;  // resized or cleared since: every cell is put back
  QList<qsizetype> changedCells_;  // else the cells set since
  QList<GridModel*>* told_ = nullptr;  // Save's told
};

}  // namespace shell
