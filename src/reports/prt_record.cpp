/*
 * Packs texts into fixed-size records and back, and splits a row into cells.
 */
#include "prt_record.h"

#include <QIODevice>
#include <algorithm>

#include "shell/codec1251.h"
#include "shell/str_routines.h"

namespace reports {

// "abc" becomes the byte 3, the three letters and 196 blanks.
QByteArray PrtRecord(const QString& text) {
  QByteArray bytes = shell::ToCp1251(text).left(kPrtTextSize);
  const char length = char(std::min<qsizetype>(text.size(), kPrtTextSize));
  bytes = bytes.leftJustified(kPrtTextSize, ' ');
  return length + bytes;
}

QString PrtRecordText(const QByteArray& record) {
  if (record.isEmpty()) return {};
  // The cast matters: lengths above 127 would be negative as a signed char.
  const int length = std::min(int(quint8(record[0])), kPrtTextSize);
  return shell::FromCp1251(record.mid(1, length));
}

bool WritePrtRecord(QIODevice& file, const QString& text) {
  const QByteArray record = PrtRecord(text);
  return file.write(record) == record.size();
}

QString NextPrtCell(QString& rest) {
  rest.remove(0, 1);
  const qsizetype bar = rest.indexOf(QLatin1Char('|'));
  const QString cell = bar >= 0 ? rest.left(bar) : rest.left(std::max<qsizetype>(0, rest.size() - 1));
  // Removes the cell with its blanks but leaves the "|", which the next call drops: "|5 |7 |"
  // gives "5" and leaves "|7 |".
  rest.remove(0, cell.size());
  return shell::RemoveSpaces(cell);
}

}  // namespace reports
