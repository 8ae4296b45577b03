/*
 * Collects cell texts per sheet in memory, then writes them with libxlsxwriter. Save asks
 * NumberFormatOf about each text: a pattern makes it a number cell, an empty answer a text cell.
 * The data goes to a side file that takes the final name only after everything succeeded.
 */
#include "workbook_writer.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <xlsxwriter.h>

namespace platform {
namespace {

QByteArray Utf8(const QString& s) { return s.toUtf8(); }

constexpr int kExactDigits = 15;  // significant digits a double keeps

}  // namespace

QString WorkbookWriter::NumberFormatOf(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^-?(0|[1-9][0-9]*)(?:\\.([0-9]+))?$"));
  const QRegularExpressionMatch m = number.match(text);
  if (!m.hasMatch()) return {};
  const QString whole = m.captured(1), decimals = m.captured(2);
  // Counts digits on both sides of the point, not the sign: "123456789012.345" has 12 + 3 = 15 and
  // stays a number, while one more decimal makes it text.
  if (whole.size() + decimals.size() > kExactDigits) return {};
  QString format = QStringLiteral("0");
  if (!decimals.isEmpty()) format += QLatin1Char('.') + QString(decimals.size(), QLatin1Char('0'));
  return format;
}

int WorkbookWriter::AddSheet(const QString& name) {
  sheets_.append(Sheet{name, {}});
  return int(sheets_.size()) - 1;
}

void WorkbookWriter::SetCell(int sheet, int row, int col, const QString& text) {
  if (sheet < 0 || sheet >= sheets_.size() || row < 0 || col < 0 || text.isEmpty()) return;
  // Packs both indexes into one key: row 1, column 2 gives 0x100000002. Setting a cell again with
  // other text replaces the first.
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
  QHash<QString, lxw_format*> numberFormats;
  const auto numberFormat = [&](const QString& pattern) {
    // The reference points into the hash, so a new format is stored there at once and each pattern
    // gets one format per workbook.
    lxw_format*& f = numberFormats[pattern];
    if (!f) {
      f = workbook_add_format(book);
      format_set_num_format(f, Utf8(pattern).constData());
    }
    return f;
  };
  bool ok = true;
  for (const Sheet& s : sheets_) {
    lxw_worksheet* ws = workbook_add_worksheet(book, Utf8(s.name).constData());
    if (!ws) {
      ok = false;
      break;
    }
    // The hash yields cells in no fixed order, which the library accepts because it holds the
    // sheet in memory until closing.
    for (auto it = s.cells.cbegin(); it != s.cells.cend(); ++it) {
      const auto row = lxw_row_t(it.key() >> 32);
      const auto col = lxw_col_t(it.key() & 0xFFFFFFFFu);
      const QString pattern = NumberFormatOf(it.value());
      const lxw_error written =
          pattern.isEmpty() ? worksheet_write_string(ws, row, col, Utf8(it.value()).constData(), text)
                            : worksheet_write_number(ws, row, col, it.value().toDouble(), numberFormat(pattern));
      // One refused cell fails the whole save, though the loop goes on.
      if (written != LXW_NO_ERROR) ok = false;
    }
  }
  // Closing writes the file and also frees the book with its formats, so it runs even after a
  // failure.
  const lxw_error closed = workbook_close(book);
  if (ok && closed == LXW_NO_ERROR && QFile::rename(part, path)) return true;
  QFile::remove(part);
  if (error) *error = closed != LXW_NO_ERROR ? QString::fromUtf8(lxw_strerror(closed)) : QStringLiteral("not written");
  return false;
}

}  // namespace platform
