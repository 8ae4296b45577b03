#include "file_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

QString MatchFileNoCase(const QString& base, const QString& relative) {
  QString path = WithSlash(base);
  QString rel = relative;
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  bool found = true;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    QString name = parts[i];
    if (found && !QFileInfo::exists(path + name)) {
      // One pass over the folder: of the names equal without regard to case, the first in the
      // fixed order is the least as spelled.
      QString best;
      std::error_code ec;
      for (std::filesystem::directory_iterator it(QFile::encodeName(path).toStdString(), ec), end; !ec && it != end;
           it.increment(ec)) {
        const QString e = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
        if (e.compare(name, Qt::CaseInsensitive) == 0 && (best.isEmpty() || e < best)) best = e;
      }
      found = !best.isEmpty();
      if (found) name = best;
    }
    path += name;
    if (i + 1 < parts.size()) path += QLatin1Char('/');
  }
  return path;
}

bool SyncFileToDisk(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadWrite)) return false;
#ifdef Q_OS_UNIX
  return ::fsync(f.handle()) == 0;
#else
  return f.flush();
#endif
}

bool RenameOver(const QString& from, const QString& to) {
  std::error_code ec;
  std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
  return !ec;
}

}  // namespace polling
