#pragma once
#include <QHash>
#include <QList>
#include <QString>

namespace platform {

// A workbook (.xlsx) built in memory from cell texts and written in one go. A text that is a
// decimal number is stored as a number whose format shows its decimals; every other text (a
// serial number or a zero-padded field with leading zeros among them) is a string in the text
// format, so the spreadsheet keeps it as typed.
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
  // The number format that shows `text` as written when it is a decimal number ("12.50" gives
  // "0.00", "-3" gives "0"); empty for any other text, for leading zeros ("004321") and for
  // numbers with more digits than a double holds exactly.
  static QString NumberFormatOf(const QString& text);

 private:
  struct Sheet {
    QString name;
    QHash<quint64, QString> cells;  // key: row << 32 | column
  };
  QList<Sheet> sheets_;
};

}  // namespace platform
