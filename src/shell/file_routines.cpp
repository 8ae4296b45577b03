/*
 * Deletes files by mask, removes whole folder trees and builds file paths. The mask deletes share
 * one helper and differ in the mask and in the DbCleanFlags byte that two of them set. Tree
 * removal works depth first and stops at the first failure, so part of the tree may already be
 * gone when it returns false.
 */
#include "file_routines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app_context.h"

namespace shell {

namespace {

constexpr QDir::Filters kAnyEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QDir FolderOf(const QString& folder) {
  QString path = folder;
  path.replace('\\', '/');
  return QDir(path);
}

// Deletes the files matching the mask; the number found.
int DelFiles(const QString& folder, const QString& mask) {
  const QFileInfoList found = FolderOf(folder).entryInfoList({mask}, QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& f : found) QFile::remove(f.filePath());
  // Counts matches, not successful deletes, so a file that could not be removed still makes the
  // callers report true.
  return int(found.size());
}

void MakeWritable(const QFileInfo& f) {
  // Changing permissions through a link would alter its target, which may lie outside the folder.
  if (!f.isSymLink()) QFile::setPermissions(f.filePath(), f.permissions() | QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

QString PathDelimIfMissing(const QString& path) {
  return path.endsWith('/') || path.endsWith('\\') ? QString() : QStringLiteral("\\");
}

bool DelFilesDb(const QString& folder) { return DelFiles(folder, "*.db") > 0; }

bool DelFilesVal(const QString& folder) { return DelFiles(folder, "*.val") > 0; }

bool DelFilesQsq(State& s, const QString& folder) {
  const bool found = DelFiles(folder, "_qsq*.db") > 0;
  if (found) s.DbCleanFlags[1] = 1;
  return found;
}

bool DelFilesLck(State& s, const QString& folder) {
  const bool found = DelFiles(folder, "P*.lck") > 0;
  if (found) s.DbCleanFlags[0] = 1;
  return found;
}

bool ResetFileAttrs(const QString& folder) {
  for (const QFileInfo& f : FolderOf(folder).entryInfoList(kAnyEntry)) MakeWritable(f);
  return true;
}

bool DelFolderTree(AppContext& ctx, const QString& folder) {
  const QDir dir = FolderOf(folder);
  for (const QFileInfo& entry : dir.entryInfoList(kAnyEntry)) {
    if (entry.isDir() && !entry.isSymLink()) {
      // On Unix-like systems removing entries needs write access to their folder, so this precedes
      // the descent.
      MakeWritable(entry);
      if (!DelFolderTree(ctx, entry.filePath())) return false;
      continue;
    }
    MakeWritable(entry);
    if (!QFile::remove(entry.filePath())) {
      ctx.ui().Message("Could NOT delete " + QDir::toNativeSeparators(entry.filePath()), UiPort::Icon::Error);
      return false;
    }
  }
  // A folder that does not exist lists no entries and skips this step, so the result is true.
  if (dir.exists() && !QDir().rmdir(dir.path())) {
    ctx.ui().Message("Could NOT delete " + QDir::toNativeSeparators(dir.path()), UiPort::Icon::Error);
    return false;
  }
  return true;
}

QString ChangeFileExt(const QString& path, const QString& ext, ExtStart start) {
  if (path.isEmpty()) return {};
  const qsizetype slash = qMax(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  // For "x\a.b.c" the last dot leaves "x\a.b" and the first leaves "x\a". In "a.b\c" the last dot
  // lies before the slash, so the extension is simply appended.
  const qsizetype dot = start == ExtStart::LastDot ? path.lastIndexOf(u'.') : path.indexOf(u'.', slash + 1);
  return (dot > slash ? path.left(dot) : path) + ext;
}

QString UniquePath(AppContext& ctx, const QString& stem, const QString& ext) {
  QString path = ctx.Path(stem + ext);
  // Nothing is created here, so a second call before the file is written returns the same path.
  for (int n = 2; QFileInfo::exists(path); ++n) path = ctx.Path(stem + u'_' + QString::number(n) + ext);
  return path;
}

}  // namespace shell
