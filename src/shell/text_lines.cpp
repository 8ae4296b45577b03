#include "text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "codec1251.h"

namespace shell {

std::optional<QStringList> ReadTextLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return std::nullopt;
  const QByteArray bytes = file.readAll();
  QStringList lines;
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    qsizetype len = end - start;
    if (len > 0 && bytes[start + len - 1] == '\r') --len;
    lines << FromCp1251(QByteArray::fromRawData(bytes.constData() + start, len));  // no copy of the line
    start = end + 1;
  }
  return lines;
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
