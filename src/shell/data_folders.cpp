/*
 * Prepares the program's data directory: it makes the working folders and copies in default files
 * that are not there yet. Both functions build their targets with ctx.Path and can be repeated,
 * since existing folders and files are left alone.
 */
#include "data_folders.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app_context.h"

namespace shell {

const QStringList& DataFolders() {
  static const QStringList folders = {
      "Work",   "Current", "Param", "FileOld", "EEx_NewC", "LastQuiz", "Report", "Text",    "Excel",
      "Group",  "Data",    "BookQ", "Join",    "pack",     "Mail_BD",  "Ques_CSV", "Graph",    "XMC",
      // the tables of every corrector, one folder per kind
      "nHour",  "nDay",    "nMon",  "nChang",  "Alarm",    "nOper",    "nSpec",  "nMeas",   "Ed",
      "Em",     "Hour",    "Day",   "Mon",     "Chang",    "nAlarmD",  "nAlarmH", "Oper",   "Spec",
      "Meas"};
  return folders;
}

bool EnsureDataFolders(const AppContext& ctx) {
  bool ok = true;
  // mkpath stands before "&& ok" so that one failure does not short-circuit the folders after it.
  for (const QString& folder : DataFolders()) ok = QDir().mkpath(ctx.Path(folder)) && ok;
  return ok;
}

QStringList InstallDefaultFiles(const AppContext& ctx, const QString& sourceRoot) {
  QStringList installed;
  const QDir root(sourceRoot);
  QDirIterator it(sourceRoot, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString from = it.next();
    const QString rel = root.relativeFilePath(from);
    const QString to = ctx.Path(rel);
    if (QFileInfo::exists(to)) continue;
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly) || !QDir().mkpath(QFileInfo(to).path())) continue;
    // QSaveFile puts the file in place only at commit, so a failed write leaves no partial copy
    // that the exists test would skip on the next run.
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) continue;
    out.write(in.readAll());
    if (out.commit()) installed << rel;
  }
  installed.sort();
  return installed;
}

}  // namespace shell
