#include "file_tree.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <filesystem>

namespace polling {
namespace {

void SortNames(QStringList& names) {
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
  });
}

QString WithSlash(const QString& folder) {
  QString f = QDir::fromNativeSeparators(folder);
  f.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (!f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
  return f;
}

}  // namespace

QStringList ListFilesTree(const QString& folder, const QString& mask) {
  const QString base = WithSlash(folder);
  QDir dir(base);
  QStringList filters;
  if (mask != QLatin1String("*.*") && mask != QLatin1String("*")) filters << mask;
  QStringList names = dir.entryList(filters, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
  SortNames(names);
  QStringList out;
  for (const QString& n : names) out << base + n;
  QStringList subs;
  ListSubfolders(base, subs);
  for (const QString& s : subs) out << ListFilesTree(base + s, mask);
  return out;
}

void ListSubfolders(const QString& folder, QStringList& names) {
  QStringList subs = QDir(WithSlash(folder)).entryList(QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  SortNames(subs);
  names << subs;
}

bool ForceFolderPath(const QString& path) {
  return QDir().mkpath(WithSlash(path));
}

bool RenameOver(const QString& from, const QString& to) {
  std::error_code ec;
  std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
  return !ec;
}

}  // namespace polling
