/*
 * Writes one corrector's data files into a pack and restores them from one, as two step machines:
 * the caller repeats PackCorStep or UnpackCorStep until it returns false. StartCorPack resets the
 * shared PackState first; PackStep then picks the case to run and is 0 once the run has ended.
 * Both runs gather files in the work folder pack\, emptied before use. A restore checks the
 * unpacked tables and stages copies beside the local files; CommitStaged then swaps them in
 * through a journal, so a failure before that leaves the local data as it was.
 */
#include "cor_pack.h"

#include <QDir>
#include <QFile>

#include "cor_pack_files.h"
#include "database/sqlite_file_check.h"
#include "file_tree.h"
#include "group_pack_run.h"
#include "pack_folder.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "restore_journal.h"
#include "zlib_codec.h"

namespace polling {
namespace {

using Icon = shell::UiPort::Icon;

constexpr quint16 kErrorStep = 50;

PackState& St(shell::AppContext& ctx) { return ctx.Part<PackState>(); }
const PackHooks& Hooks(shell::AppContext& ctx) { return ctx.Part<PackHooks>(); }

// Every (index, .val flag) pair in the order the runs take them: the .db files and the
// parameter file, then the .val files.
QList<QPair<int, bool>> AllFiles() {
  QList<QPair<int, bool>> out;
  for (int i = 1; i <= kPackFileCount; ++i) out.append({i, false});
  // Starts at 2 because CorDataFileName ignores the flag for index 1 and the parameter file would
  // be listed twice. The list has 11 + 10 = 21 pairs.
  for (int i = 2; i <= kPackFileCount; ++i) out.append({i, true});
  return out;
}

QString Tri(shell::AppContext& ctx, const char16_t* ua, const char16_t* ru, const char16_t* en) {
  const int lang = ctx.shell.LangUI;
  return QString::fromUtf16(lang == 1 ? ua : lang == 3 ? en : ru);
}

// The run ends with the message: a box, or in a group run red lines of the group window's
// log, so that the group goes on with its next device.
void End(shell::AppContext& ctx, const QString& message, Icon icon) {
  PackState& s = St(ctx);
  // With step 0, GoesOn turns down every later step call until StartCorPack runs again.
  s.PackStep = 0;
  s.Outcome = message;
  // An empty message ends the run silently, as after a stop or a refused overwrite.
  if (message.isEmpty()) return;
  if (!s.GroupPackMode) {
    ctx.ui().Message(message, icon);
    return;
  }
  // ReadFailed joins its heading and reason with a line break, so each part gets its own log line.
  for (const QString& line : message.split(QLatin1Char('\n')))
    AppendColoredLine(ctx.Part<GroupPackState>().winStep, line, LogColour::Red);
}

// A group run's line for a pack that came out whole.
void EndInGroup(shell::AppContext& ctx, int n, const QString& name) {
  St(ctx).PackStep = 0;
  LogGroupPack(ctx, LogColour::Green, n, QStringLiteral(u"норма"), name);
}

// Deletes only the suffixed copies, not the local files they would replace. It must not see files
// a journal already names, so CommitStaged clears the list before applying one.
void DiscardStaged(shell::AppContext& ctx) {
  PackState& s = St(ctx);
  for (const QString& rel : s.Staged) QFile::remove(ctx.Path(rel) + kStagedSuffix);
  s.Staged.clear();
}

// The next file of a pass over the .db files (dbStep) and then the .val files (valStep).
bool NextFile(PackState& s, quint16 dbStep, quint16 valStep, quint16 nextStep) {
  // In a write run (steps 4, 6, 8), index 11 of step 4 becomes 12, so the index restarts at 2 and
  // step 6 begins; when that pass also goes beyond 11, step 8 follows. The result is true so that
  // a step can return it as its own "go on".
  if (s.PackStep == dbStep && ++s.PackIdx > kPackFileCount) {
    s.PackIdx = 2;
    s.PackStep = valStep;
  } else if (s.PackStep == valStep && ++s.PackIdx > kPackFileCount) {
    s.PackStep = nextStep;
  }
  return true;
}

void ReadFailed(shell::AppContext& ctx, const QString& reason) {
  DiscardStaged(ctx);
  DelPackFolder(ctx);
  PackState& s = St(ctx);
  // Names the pack that was chosen: after step 2 PackOpenName holds the local copy's path instead.
  const QString head = s.GroupPackMode ? QStringLiteral(u"Ошибка данных: ") + s.PackSourceName : QStringLiteral(u"Ошибка");
  End(ctx, reason.isEmpty() ? head : head + QStringLiteral("\n") + reason, Icon::Warning);
}

// False when the run has ended, or ends it on a stop request: what it had staged or collected
// is removed. Else the gauge moves on.
bool GoesOn(shell::AppContext& ctx) {
  PackState& s = St(ctx);
  if (s.PackStep == 0) return false;
  if (s.PackStop) {
    DiscardStaged(ctx);
    DelPackFolder(ctx);
    End(ctx, {}, Icon::Info);
    return false;
  }
  // One count per step: a full write run reaches 25 (21 file steps and steps 1, 8, 9, 10), a full
  // restore 28 (21 file steps and steps 1, 2, 4, 5, 6, 11, 12).
  ++s.Gauge;
  return true;
}

// The pack folder's copy of a data file, as it exists with its name matched without regard to
// case.
QString PackCopyPath(shell::AppContext& ctx, const QString& id, int idx, bool val) {
  const QString rel = PackCopyFileName(id, idx, val);
  return MatchFileNoCase(ctx.Path(QStringLiteral("pack\\")), rel.mid(rel.indexOf(QLatin1Char('\\')) + 1));
}
// The local data file's name relative to DirProg as it exists (case ignored); a file not there
// yet keeps the program's spelling.
QString LocalRelative(shell::AppContext& ctx, const QString& rel) {
  // CommitStaged looks these names up in Staged by exact text, so it and StageFile must both build
  // them here.
  return QDir(ctx.Path({})).relativeFilePath(MatchFileNoCase(ctx.Path({}), rel));
}

// Each .db file of the unpacked folder holds exactly what the program makes for its kind.
QString CheckPackTables(shell::AppContext& ctx, const QString& id) {
  // Index 1 is left out: the parameter file has no table kind, and CorTableKind would give nullptr
  // to dereference.
  for (int i = 2; i <= kPackFileCount; ++i) {
    const QString copy = PackCopyPath(ctx, id, i, false);
    if (!QFile::exists(copy)) continue;
    const QString fault = database::ForeignTableFault(ctx, copy, *CorTableKind(i));
    if (!fault.isEmpty()) return database::RefusedTableText(ctx, QFileInfo(copy).fileName(), fault);
  }
  return {};
}

// The pack's copies to stage fit on the disk beside the local files.
bool StagedFit(shell::AppContext& ctx) {
  const PackState& s = St(ctx);
  qint64 bytes = 0;
  // A file the pack lacks adds 0 bytes.
  for (const auto& [idx, val] : AllFiles()) bytes += QFileInfo(PackCopyPath(ctx, s.CurCorId, idx, val)).size();
  const PackLimits limits;
  // The local files stay until the renames, so their space is not counted as free. With 100 bytes
  // free and 30 to copy, a reserve of 70 passes and one of 71 does not.
  return limits.freeBytes(ctx.Path({})) - bytes >= limits.reserveBytes;
}

// The pack's copy of the file beside the local file, to be renamed into place later.
bool StageFile(shell::AppContext& ctx, int idx, bool val) {
  PackState& s = St(ctx);
  const QString copy = PackCopyPath(ctx, s.CurCorId, idx, val);
  // A file the pack lacks succeeds without an entry in Staged, which later tells CommitStaged to
  // remove the local one.
  if (!QFile::exists(copy)) return true;
  const QString rel = LocalRelative(ctx, CorDataFileName(s.CurCorId, idx, val));
  const QString staged = ctx.Path(rel) + kStagedSuffix;
  // QFile::copy does not overwrite, so a copy left from an earlier run would make it fail.
  QFile::remove(staged);
  if (!ForceFolderPath(QFileInfo(staged).absolutePath()) || !QFile::copy(copy, staged)) {
    QFile::remove(staged);
    return false;
  }
  // Listed only after a whole copy; a partial one is deleted above because DiscardStaged would not
  // know of it.
  s.Staged << rel;
  return true;
}

}  // namespace

bool CommitStaged(shell::AppContext& ctx, const std::function<void()>& between) {
  PackState& s = St(ctx);
  RestoreSet set;
  for (const auto& [idx, val] : AllFiles()) {
    const QString rel = LocalRelative(ctx, CorDataFileName(s.CurCorId, idx, val));
    // The pack replaces the corrector's whole set. If it holds the hour table's .db but no .val,
    // the .db is placed and a local .val is removed, so old and restored data do not mix.
    if (s.Staged.contains(rel)) set.placed << rel;
    else if (QFile::exists(ctx.Path(rel))) set.removed << rel;
  }
  // When the journal cannot be written nothing has moved yet and Staged is still filled, so the
  // caller's ReadFailed can delete the copies.
  if (!WriteRestoreJournal(ctx, set)) return false;
  // From here the journal owns the staged files. Were the list kept, ReadFailed after a failed
  // apply would delete files the journal still has to place.
  s.Staged.clear();
  return ApplyRestoreJournal(ctx, between);
}

bool InPackWorkFolder(shell::AppContext& ctx, const QString& path) {
  const QString work = QDir::cleanPath(ctx.Path(QStringLiteral("pack")));
  const QString file = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
#ifdef Q_OS_WIN
  constexpr Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
  constexpr Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
  // The added slash keeps a neighbour such as pack2/a.qbd from matching; the second test catches
  // the folder itself.
  return file.startsWith(work + QLatin1Char('/'), cs) || file.compare(work, cs) == 0;
}

QString PackWorkFolderText(shell::AppContext& ctx) {
  return Tri(ctx, u"Папка ", u"Папка ", u"The folder ") + ctx.Path(QStringLiteral("pack\\")) +
         Tri(ctx, u" - робоча папка програми, пакет у ній не зберігається",
             u" - рабочая папка программы, пакет в ней не сохраняется", u" is the program's work folder; a pack is not saved there");
}

bool DelPackFolder(shell::AppContext& ctx) {
  QDir pack(ctx.Path(QStringLiteral("pack\\")));
  return !pack.exists() || pack.removeRecursively();
}

bool CopyCorFileToPack(shell::AppContext& ctx, int packIdx, bool val) {
  const PackState& s = St(ctx);
  const QString source = ctx.Path(CorDataFileName(s.CurCorId, packIdx, val));
  const QString target = ctx.Path(PackCopyFileName(s.CurCorId, packIdx, val));
  // A corrector need not have every file, so a missing source is no error.
  if (!QFile::exists(source) || QFile::exists(target)) return true;
  return QFile::copy(source, target);
}

// CurCorId, GroupPackMode and the file names are not reset here; the caller sets them before the
// call.
void StartCorPack(shell::AppContext& ctx, quint8 mode) {
  PackState& s = St(ctx);
  s.PackMode = mode;
  s.PackStep = 1;
  s.PackIdx = 1;
  s.PackStop = 0;
  s.Gauge = 0;
  s.Outcome.clear();
  s.Staged.clear();
  // Set before step 2 does it again, so that a failure in step 1 can already name the pack.
  s.PackSourceName = s.PackOpenName;
}

bool PackCorStep(shell::AppContext& ctx) {
  if (!GoesOn(ctx)) return false;
  PackState& s = St(ctx);
  switch (s.PackStep) {
    case 1:
      shell::Call(Hooks(ctx).CloseArcTabsBD);
      s.PackStep = !InPackWorkFolder(ctx, s.PackFileName) && DelPackFolder(ctx) && ForceFolderPath(ctx.Path(QStringLiteral("pack\\"))) &&
                           !CorDataFileName(s.CurCorId, 1, false).isEmpty() && WritePackId(ctx, s.CurCorId)
                       ? 4
                       : kErrorStep;
      return true;
    case 4:
    case 6:
      // One file per call, so the gauge moves and a stop request is noticed between files.
      if (!CopyCorFileToPack(ctx, s.PackIdx, s.PackStep == 6)) {
        s.PackStep = kErrorStep;
        return true;
      }
      return NextFile(s, 4, 6, 8);
    case 8:
      s.PackStep = PackFolder(ctx.Path(QStringLiteral("pack\\")), s.PackFileName, PackMemberCompress) ? 9 : kErrorStep;
      return true;
    case 9:
      s.PackStep = DelPackFolder(ctx) ? 10 : kErrorStep;
      return true;
    case 10:
      if (s.GroupPackMode) EndInGroup(ctx, ctx.Part<GroupPackState>().GroupDevIdx, s.PackFileName);
      else End(ctx, QStringLiteral(u"ФАЙЛ  \"") + s.PackFileName + QStringLiteral(u"\" ЗАПИСАН"), Icon::Warning);
      return false;
    default:
      DelPackFolder(ctx);
      End(ctx, QStringLiteral(u"ОШИБКА ПРИ ЗАПИСИ ФАЙЛА - \"") + s.PackFileName + '"', Icon::Error);
      return false;
  }
}

bool UnpackCorStep(shell::AppContext& ctx) {
  if (!GoesOn(ctx)) return false;
  PackState& s = St(ctx);
  switch (s.PackStep) {
    case 1:
      shell::Call(Hooks(ctx).CloseArcTabsBD);
      // An interrupted restore is completed first, before this run stages files of its own.
      if (!ApplyRestoreJournal(ctx) || !DelPackFolder(ctx)) {
        ReadFailed(ctx, {});
        return false;
      }
      s.PackStep = 2;
      return true;
    case 2: {
      const QString local = ctx.Path(QStringLiteral("Current\\p.qbd"));
      QFile::remove(local);
      QFile source(s.PackOpenName);
      if (!ForceFolderPath(QFileInfo(local).absolutePath()) || !source.copy(local)) {
        // End is enough here: nothing is staged yet and step 1 has already removed pack\.
        End(ctx, QStringLiteral(u"Ошибка! при копировании файла ") + s.PackOpenName +
                     QStringLiteral(u" - код ошибки: ") + QString::number(int(source.error())),
            Icon::Error);
        return false;
      }
      s.PackSourceName = s.PackOpenName;
      s.PackOpenName = local;
      s.PackStep = 4;
      return true;
    }
    case 4: {
      PackFault fault = PackFault::None;
      if (!UnpackFolder(ctx.Path(QStringLiteral("pack\\")), s.PackOpenName, PackMemberExpand, &fault)) {
        ReadFailed(ctx, PackFaultText(fault, ctx.shell.LangUI));
        return false;
      }
      s.PackStep = 5;
      return true;
    }
    case 5: {
      const auto id = ReadPackId(ctx);
      if (!id) {
        ReadFailed(ctx, Tri(ctx, u"немає припустимого ідентифікатора коректора", u"нет допустимого идентификатора корректора",
                            u"no valid corrector identifier"));
        return false;
      }
      // The pack decides which corrector is restored; later steps build their paths from this
      // checked identifier.
      s.CurCorId = *id;
      const QString bad = CheckPackTables(ctx, s.CurCorId);
      if (!bad.isEmpty()) {
        ReadFailed(ctx, bad);
        return false;
      }
      s.PackStep = 6;
      return true;
    }
    case 6: {
      const PackHooks& h = Hooks(ctx);
      shell::Call(h.CloseArcTabsBD);
      // Kept for step 12, which treats a corrector without a registry row as a new record.
      s.Registered = h.SelCorBD && h.SelCorBD(s.CurCorId);
      // A group run overwrites without asking.
      if (s.Registered && !s.GroupPackMode) {
        const auto field = [&h](int n) { return h.MeskField ? h.MeskField(n) : QString(); };
        if (!ctx.ui().Confirm(QStringLiteral(u"в БД есть данные на корректор ") + field(4) + QStringLiteral(u" №") +
                              field(3) + QStringLiteral(u" переписать?"))) {
          End(ctx, {}, Icon::Info);
          return false;
        }
      }
      if (!StagedFit(ctx)) {
        ReadFailed(ctx, PackFaultText(PackFault::DiskFull, ctx.shell.LangUI));
        return false;
      }
      s.PackIdx = 1;
      s.PackStep = 7;
      return true;
    }
    case 7:
    case 9:
      if (!StageFile(ctx, s.PackIdx, s.PackStep == 9)) {
        ReadFailed(ctx, Tri(ctx, u"файл не скопійовано", u"файл не скопирован", u"a file could not be copied"));
        return false;
      }
      return NextFile(s, 7, 9, 11);
    case 11:
      if (!CommitStaged(ctx, {}) || !DelPackFolder(ctx)) {
        ReadFailed(ctx, {});
        return false;
      }
      s.PackStep = 12;
      return true;
    case 12:
      // A new corrector has its restored parameter file loaded and the configurator opened, and
      // outside a group run it ends with no message.
      if (!s.Registered) {
        shell::Call(Hooks(ctx).LoadParFile, s.CurCorId);
        shell::Call(Hooks(ctx).OpenNewCorConfig);
      }
      if (s.GroupPackMode) {
        const GroupPackState& g = ctx.Part<GroupPackState>();
        EndInGroup(ctx, g.GroupDevIdx + 1, g.PackNames.value(g.GroupDevIdx));
      } else {
        End(ctx, s.Registered ? QStringLiteral(u"В БД ЗАПИСАНО") : QString(), Icon::Warning);
      }
      return false;
    default:
      ReadFailed(ctx, {});
      return false;
  }
}

}  // namespace polling
