#include "file_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <filesystem>
#ifdef Q_OS_LINUX
#include <dirent.h>
#include <fcntl.h>
#endif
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

// Of the names in the folder equal to name without regard to case, the least as spelled (so the
// first in the fixed order); empty when there is none. One pass over the folder, in which a name
// that cannot match costs no text: an entry and a name both in ASCII are equal without regard to
// case exactly when their bytes are with the ASCII letters folded, so that only a match is
// decoded; any other entry is decoded and compared as a text (some letters beyond ASCII fold
// into it).
QString LeastSameNameNoCase(const QString& folder, const QString& name) {
  const QByteArray wanted = QFile::encodeName(name);
  const auto ascii = [](QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
  };
  const bool asciiName = ascii(wanted);
  QString best;
  const auto consider = [&](QByteArrayView entry) {
    if (asciiName && ascii(entry) &&
        (entry.size() != wanted.size() || qstrnicmp(entry.data(), wanted.constData(), size_t(wanted.size())) != 0))
      return;
    const QString text = QFile::decodeName(entry.toByteArray());
    if (text.compare(name, Qt::CaseInsensitive) == 0 && (best.isEmpty() || text < best)) best = text;
  };
#ifdef Q_OS_LINUX
  // The entries read into a buffer here: a directory stream of the C library takes 32 KiB from
  // the heap for each folder it reads.
  const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    alignas(8) char buffer[4096];
    for (ssize_t got; (got = ::getdents64(fd, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
        at += e->d_reclen;
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) consider(QByteArrayView(e->d_name));
      }
    }
    ::close(fd);
  }
#else
  std::error_code ec;
  for (std::filesystem::directory_iterator it(QFile::encodeName(folder).toStdString(), ec), end; !ec && it != end;
       it.increment(ec))
    consider(QByteArrayView(it->path().filename().string()));
#endif
  return best;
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

QString MatchFileNoCase(const QString& base, const QString& relative, bool* exists) {
  QString path = WithSlash(base);
  bool found = true;   // every name so far
  bool stated = false;  // the last name found by its exact spelling
  bool first = true;
  for (qsizetype start = 0; start < relative.size();) {
    qsizetype end = start;
    while (end < relative.size() && relative[end] != QLatin1Char('/') && relative[end] != QLatin1Char('\\')) ++end;
    const QStringView name = QStringView(relative).sliced(start, end - start);
    start = end + 1;
    if (name.isEmpty()) continue;
    if (!first) path += QLatin1Char('/');
    first = false;
    const qsizetype folder = path.size();
    path += name;
    stated = found && QFileInfo::exists(path);
    if (found && !stated) {
      const QString best = LeastSameNameNoCase(path.left(folder), name.toString());
      found = !best.isEmpty();
      if (found) path.replace(folder, path.size() - folder, best);
    }
  }
  // A name found in no spelling leaves nothing there at the path.
  if (exists) *exists = first ? QFileInfo::exists(path) : stated || (found && QFileInfo::exists(path));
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
