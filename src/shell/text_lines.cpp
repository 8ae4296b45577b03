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

}  // namespace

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
  QList<QStringView> lines;
  lines.reserve(text.count(u'\n') + 1);
  for (qsizetype start = 0; start < text.size();) {
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0) end = text.size();
    qsizetype len = end - start;
    if (len > 0 && text[start + len - 1] == u'\r') --len;
    lines << text.sliced(start, len);
    start = end + 1;
  }
  return lines;
}

std::optional<QString> ReadTextLine(const QString& path, qsizetype n) {
  const std::optional<QString> text = ReadText(path);
  if (!text || n < 0) return std::nullopt;
  const QList<QStringView> lines = TextLines(*text);
  if (n >= lines.size()) return std::nullopt;
  return lines[n].toString();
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
