#pragma once
#include <QHash>
#include <QList>
#include <QString>

namespace platform {

// A workbook of text cells (.xlsx) built in memory and written in one go. Every cell holds a
// string and carries the text number format, so the spreadsheet keeps it as typed.
class WorkbookWriter {
 public:
  // Appends a sheet; its index counts from 0.
  int AddSheet(const QString& name);
  int SheetCount() const { return int(sheets_.size()); }
  // Row and column count from 0; an empty text leaves the cell blank.
  void SetCell(int sheet, int row, int col, const QString& text);
  // Writes the workbook whole or not at all (a temporary file beside it is renamed); false
  // with the reason in `error`.
  bool Save(const QString& path, QString* error) const;

 private:
  struct Sheet {
    QString name;
    QHash<quint64, QString> cells;  // key: row << 32 | column
  };
  QList<Sheet> sheets_;
};

}  // namespace platform
