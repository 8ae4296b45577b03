#include "text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "codec1251.h"

namespace shell {

// A file read in one piece at the size it has. A size of 0 (an empty file, or a device that
// tells none) reads what there is, without the 16 KiB buffer readAll takes for an empty file.
std::optional<QByteArray> ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  QByteArray bytes(file.size(), Qt::Uninitialized);
  if (bytes.isEmpty()) {
    char first = 0;
    if (file.read(&first, 1) != 1) return bytes;
    return QByteArray(1, first) + file.readAll();
  }
  bytes.truncate(qMax<qint64>(file.read(bytes.data(), bytes.size()), 0));
  return bytes;
}

std::optional<QStringList> ReadTextLines(const QString& path) {
  const std::optional<QString> text = ReadText(path);
  if (!text) return std::nullopt;
  const QList<QStringView> views = TextLines(*text);
  QStringList lines;
  lines.reserve(views.size());
  for (const QStringView line : views) lines << line.toString();
  return lines;
}

std::optional<QString> ReadText(const QString& path) {
  const std::optional<QByteArray> bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  return FromCp1251(*bytes);
}

QList<QStringView> TextLines(QStringView text) {
  // Counted first and then filled in place: a line is a view, stored without a list append.
  qsizetype count = text.count(u'\n');
  if (!text.isEmpty() && !text.endsWith(u'\n')) ++count;
  QList<QStringView> lines(count);
  QStringView* out = lines.data();
  const QChar* const chars = text.data();
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    qsizetype len = end - start;
    if (len > 0 && chars[start + len - 1] == u'\r') --len;
    *out++ = QStringView(chars + start, len);
    start = end + 1;
  }
  return lines;
}

std::optional<QString> ReadTextLine(const QString& path, qsizetype n) {
  const std::optional<QByteArray> bytes = ReadBytes(path);
  if (!bytes || n < 0) return std::nullopt;
  // Line ends are the same bytes before and after decoding: only line n is decoded.
  std::optional<QString> line;
  ForEachByteLine(*bytes, [&](QByteArrayView at) {
    if (n-- > 0) return true;
    line = FromCp1251(QByteArray::fromRawData(at.data(), at.size()));
    return false;
  });
  return line;
}

bool WriteTextLines(const QString& path, const QStringList& lines) {
  QDir().mkpath(QFileInfo(path).path());
  QByteArray bytes;
  for (const QString& line : lines) bytes += ToCp1251(line) + "\r\n";
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

}  // namespace shell
