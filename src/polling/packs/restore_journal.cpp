/*
 * Puts a set of restored files into place so that an interruption can be made good later.
 * WriteRestoreJournal records the set once the staged files are on disk, ApplyRestoreJournal does
 * the renames and removals, and deleting the journal marks the set as done. FinishInterruptedPacks
 * repeats the second step at start and then clears leftovers. While the journal exists, the staged
 * files must be kept.
 */
#include "restore_journal.h"

#include <QDir>
#include <QFile>

#include "cor_pack_files.h"
#include "file_tree.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"

namespace polling {
namespace {

const QString kJournal = QStringLiteral("Current\\restore.000");

// The folders a corrector pack restores into: the parameter file's and each table kind's.
QStringList RestoreFolders() {
  QStringList out;
  for (int i = 1; i <= kPackFileCount; ++i) {
    const QString name = CorDataFileName(QStringLiteral("t000001"), i, false);
    out << name.left(name.indexOf(QLatin1Char('\\')) + 1);
  }
  return out;
}

}  // namespace

bool WriteRestoreJournal(shell::AppContext& ctx, const RestoreSet& set) {
  QStringList lines;
  for (const QString& rel : set.placed) {
    // The staged contents must reach the disk before the journal names them; otherwise a crash
    // could leave a journal that puts incomplete files into place.
    if (!SyncFileToDisk(ctx.Path(rel) + kStagedSuffix)) return false;
    lines << QLatin1Char('+') + rel;
  }
  for (const QString& rel : set.removed) lines << QLatin1Char('-') + rel;
  return shell::WriteTextLines(ctx.Path(kJournal), lines);
}

bool ApplyRestoreJournal(shell::AppContext& ctx, const std::function<void()>& between) {
  const auto lines = shell::ReadTextLines(ctx.Path(kJournal));
  if (!lines) return true;
  bool ok = true;
  for (const QString& line : *lines) {
    const QString local = ctx.Path(line.mid(1));
    if (line.startsWith(QLatin1Char('+'))) {
      // A missing staged file means an earlier try already renamed it. The rename stands left of
      // "&& ok", so one failure does not keep the remaining files from being tried.
      if (QFile::exists(local + kStagedSuffix)) ok = RenameOver(local + kStagedSuffix, local) && ok;
    } else if (line.startsWith(QLatin1Char('-')) && QFile::exists(local)) {
      ok = QFile::remove(local) && ok;
    }
    if (between) between();
  }
  // After a failure the && leaves the journal where it is, so the whole set can be run again.
  return ok && QFile::remove(ctx.Path(kJournal));
}

void FinishInterruptedPacks(shell::AppContext& ctx) {
  ApplyRestoreJournal(ctx);
  // Without this return the loop below would delete staged files that the journal still has to
  // place.
  if (QFile::exists(ctx.Path(kJournal))) return;  // what stays staged is still wanted
  for (const QString& folder : RestoreFolders())
    for (const QString& staged : QDir(ctx.Path(folder)).entryList({QLatin1Char('*') + kStagedSuffix}, QDir::Files | QDir::Hidden))
      QFile::remove(ctx.Path(folder) + staged);
  QDir(ctx.Path(QStringLiteral("pack\\"))).removeRecursively();
  QFile::remove(ctx.Path(QStringLiteral("Current\\p.qbd")));
  QDir prog(ctx.Path({}));
  for (const QString& stage : prog.entryList({QStringLiteral(".qbd-unpack-*")}, QDir::Dirs | QDir::Hidden))
    QDir(prog.filePath(stage)).removeRecursively();
}

}  // namespace polling
