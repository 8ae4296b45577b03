#include "text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "codec1251.h"

namespace shell {

namespace {

std::optional<QByteArray> ReadBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  return file.readAll();
}

// The line that starts at `start`, its end dropped; `start` moves to the next line.
QByteArray NextLine(const QByteArray& bytes, qsizetype& start) {
  qsizetype end = bytes.indexOf('\n', start);
  if (end < 0) end = bytes.size();
  qsizetype len = end - start;
  if (len > 0 && bytes[start + len - 1] == '\r') --len;
  const QByteArray line = QByteArray::fromRawData(bytes.constData() + start, len);
  start = end + 1;
  return line;
}

}  // namespace

std::optional<QStringList> ReadTextLines(const QString& path) {
  const std::optional<QByteArray> bytes = ReadBytes(path);
  if (!bytes) return std::nullopt;
  QStringList lines;
  lines.reserve(bytes->count('\n') + 1);
  for (qsizetype start = 0; start < bytes->size();) lines << FromCp1251(NextLine(*bytes, start));
  return lines;
}

std::optional<QString> ReadTextLine(const QString& path, qsizetype n) {
  const std::optional<QByteArray> bytes = ReadBytes(path);
  if (!bytes || n < 0) return std::nullopt;
  for (qsizetype start = 0, i = 0; start < bytes->size(); ++i) {
    const QByteArray line = NextLine(*bytes, start);
    if (i == n) return FromCp1251(line);
  }
  return std::nullopt;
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
