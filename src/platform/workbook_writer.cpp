#include "workbook_writer.h"

#include <QFile>
#include <xlsxwriter.h>

namespace platform {
namespace {

QByteArray Utf8(const QString& s) { return s.toUtf8(); }

}  // namespace

int WorkbookWriter::AddSheet(const QString& name) {
  sheets_.append(Sheet{name, {}});
  return int(sheets_.size()) - 1;
}

void WorkbookWriter::SetCell(int sheet, int row, int col, const QString& text) {
  if (sheet < 0 || sheet >= sheets_.size() || row < 0 || col < 0 || text.isEmpty()) return;
  sheets_[sheet].cells.insert(quint64(row) << 32 | quint32(col), text);
}

bool WorkbookWriter::Save(const QString& path, QString* error) const {
  const QString part = path + QStringLiteral(".part");
  QFile::remove(part);
  lxw_workbook* book = workbook_new(Utf8(part).constData());
  if (!book) {
    if (error) *error = QStringLiteral("cannot create ") + part;
    return false;
  }
  lxw_format* text = workbook_add_format(book);
  format_set_num_format(text, "@");
  bool ok = true;
  for (const Sheet& s : sheets_) {
    lxw_worksheet* ws = workbook_add_worksheet(book, Utf8(s.name).constData());
    if (!ws) {
      ok = false;
      break;
    }
    for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
      const auto row = lxw_row_t(it.key() >> 32);
      const auto col = lxw_col_t(it.key() & 0xFFFFFFFFu);
      if (worksheet_write_string(ws, row, col, Utf8(it.value()).constData(), text) != LXW_NO_ERROR) ok = false;
    }
  }
  const lxw_error closed = workbook_close(book);
  if (ok && closed == LXW_NO_ERROR && QFile::rename(part, path)) return true;
  QFile::remove(part);
  if (error) *error = closed != LXW_NO_ERROR ? QString::fromUtf8(lxw_strerror(closed)) : QStringLiteral("not written");
  return false;
}

}  // namespace platform
