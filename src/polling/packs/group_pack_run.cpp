/*
 * Drives a save or an open of a whole group's packs, with one pack window open at a time.
 * InitWrRdGr switches group mode on and fills the shared GroupPackState, then StartGroupSave or
 * StartGroupOpen arms the run. A tick of StepWrGr or StepRdGr opens a window and returns at once.
 * CorPackClosed sets GroupPackDone when that window closes, and the next tick uses the flag up
 * before it moves on. PackState carries the stop request and the file names over to the pack
 * window.
 */
#include "group_pack_run.h"

#include <QDir>

#include "cor_pack.h"
#include "file_tree.h"
#include "group_packs.h"
#include "pack_dialogs.h"
#include "polling/charg_record.h"
#include "polling/console_hooks.h"
#include "polling/group_index.h"
#include "polling/group_lists.h"
#include "polling/poll_machine.h"
#include "shell/app_context.h"
#include "shell/form_modes.h"
#include "shell/text_lines.h"
#include "shell/time_texts.h"

namespace polling {
namespace {

using Icon = shell::UiPort::Icon;
const QString kDirRdGr = QStringLiteral("Work\\Dir_RdGr.000");
constexpr int kModelWidth = 12, kSerialWidth = 9, kField9Width = 32;
constexpr int kFieldSerial = 3, kFieldModel = 4, kField9 = 9;

GroupPackState& G(shell::AppContext& ctx) { return ctx.Part<GroupPackState>(); }
PackState& Pack(shell::AppContext& ctx) { return ctx.Part<PackState>(); }

void Log(shell::AppContext& ctx, LogColour colour, const QString& text) { AppendColoredLine(G(ctx).winStep, text, colour); }

// An unset hook gives an empty text, so the log line keeps its columns.
QString RegistryField(shell::AppContext& ctx, int field) {
  const auto& f = ctx.Part<PackHooks>().MeskField;
  return f ? f(field) : QString();
}

bool Registered(shell::AppContext& ctx, const QString& id) {
  const auto& f = ctx.Part<PackHooks>().SelCorBD;
  return f && f(id);
}

// The save's start line of a registered device: model, serial and the first link setting.
QString DeviceText(shell::AppContext& ctx) {
  // Shorter texts are padded to 12, 9 and 32 characters, which makes 56 with " N" and the blank.
  // Only field 9 is also cut, so a longer model or serial shifts the rest of the line.
  return RegistryField(ctx, kFieldModel).leftJustified(kModelWidth) + QStringLiteral(" N") +
         RegistryField(ctx, kFieldSerial).leftJustified(kSerialWidth) + QLatin1Char(' ') +
         RegistryField(ctx, kField9).left(kField9Width).leftJustified(kField9Width);
}

void OpenPackWindow(shell::AppContext& ctx, quint8 mode) {
  ctx.Part<shell::FormModes>().ModeWR_fBD = mode;
  ctx.ui().OpenWindow(QStringLiteral("TfWR_fBD"), mode);
}

// The next tick may go on: the pack window it waited for has closed.
bool TakeDone(GroupPackState& g) {
  // Clearing the flag here lets one closed window release one tick. Stepping goes off as well, so
  // a caller that opens another window has to set it again.
  if (!g.GroupPackDone) return false;
  g.GroupPackDone = 0;
  g.Stepping = false;
  return true;
}

bool Stopped(shell::AppContext& ctx) {
  if (!Pack(ctx).PackStop) return false;
  Log(ctx, LogColour::Red, QStringLiteral(u"АВАРИЙНЫЙ ОСТАНОВ!!!"));
  return true;
}

}  // namespace

void LogGroupPack(shell::AppContext& ctx, LogColour colour, int n, const QString& what, const QString& name) {
  // The last two texts go in with a single arg call, so a "%" and digit inside a file name are not
  // taken for a place marker.
  Log(ctx, colour, QStringLiteral("%1*%2* %3: \"%4\"").arg(shell::NowHHMMSS(ctx)).arg(n).arg(what, name));
}

void InitWrRdGr(shell::AppContext& ctx, quint8 kind) {
  GroupPackState& g = G(ctx);
  g.GroupPackKind = kind;
  g.GroupPackDone = 0;
  g.Stepping = false;
  g.GroupDevIdx = 0;
  g.winStep.Clear();
  PackState& s = Pack(ctx);
  s.GroupPackMode = 1;
  s.PackStop = 0;
  if (kind == 2) {
    // The empty text is tested apart because QDir takes an empty path for the current folder,
    // which exists.
    const QString last = shell::ReadTextLines(ctx.Path(kDirRdGr)).value_or(QStringList{}).value(0).trimmed();
    ShowPackFolder(ctx, !last.isEmpty() && QDir(last).exists() ? last : ctx.Path(QStringLiteral("Mail_BD\\")));
    return;
  }
  // From here on it is a save: the item selected in the console gives the group's name, and the
  // name gives both its group file and its pack folder.
  const auto& groups = ctx.Part<ChargRecord>().CheckListBox_ChGroup;
  g.GroupName = GrNameOfItem(ctx, groups.ItemIndex());
  ctx.Part<GroupState>().CurGroup = GrFileOfName(ctx, g.GroupName);
  Log(ctx, LogColour::Maroon, QStringLiteral(u"СОХРАНИТЬ ДАННЫЕ ГРУППЫ ПРИБОРОВ: \"%1\"").arg(g.GroupName));
  g.GroupPackDir = GroupPackDirOf(ctx, g.GroupName);
  Log(ctx, LogColour::Maroon, QStringLiteral(u"ДИРЕКТОРИЯ: \"%1\"").arg(g.GroupPackDir));
  LoadGrCorList(ctx);
}

void ShowPackFolder(shell::AppContext& ctx, const QString& folder) {
  GroupPackState& g = G(ctx);
  g.PackFolder = folder;
  g.PackNames = ListPackFiles(folder);
  // The ticks run parallel to PackNames: one index serves both lists, so they must be refilled
  // together.
  g.PackTicked = QList<bool>(g.PackNames.size(), true);
}

bool StartGroupSave(shell::AppContext& ctx) {
  GroupPackState& g = G(ctx);
  if (!QDir(g.GroupPackDir).exists() && !ForceFolderPath(g.GroupPackDir)) {
    ctx.ui().Message(QStringLiteral(u"ОШИБКА!!! При создании директории: \"%1\" - произошла ошибка").arg(g.GroupPackDir),
                     Icon::Error);
    return false;
  }
  g.GroupDevIdx = 0;
  // No window has closed yet; the flag is set by hand so that the first tick gets past TakeDone.
  g.GroupPackDone = 1;
  g.Stepping = true;
  return true;
}

bool StartGroupOpen(shell::AppContext& ctx) {
  GroupPackState& g = G(ctx);
  Pack(ctx).PackStop = 0;
  g.GroupDevIdx = 0;
  g.GroupPackDone = 1;
  // With ticks {no, yes, yes} the run starts at item 1. The first tick opens it, logs it as number
  // 2 and moves the index to 2; the second tick opens item 2, finds nothing ticked after it and
  // ends the run.
  const int first = NextCheckedPack(g.PackTicked, 0);
  if (first < 0) {
    ctx.ui().Message(QStringLiteral(u"ОШИБКА!!! нет данных"), Icon::Error);
    return false;
  }
  g.GroupDevIdx = first;
  Log(ctx, LogColour::Maroon, QStringLiteral(u"ОТКРЫТЬ ДАННЫЕ ГРУППЫ ПРИБОРОВ ИЗ:"));
  Log(ctx, LogColour::Maroon, g.PackFolder);
  g.Stepping = true;
  return true;
}

bool StepWrGr(shell::AppContext& ctx) {
  GroupPackState& g = G(ctx);
  // While the window is open this returns true and the ticking goes on; once a run has ended it
  // returns false.
  if (!TakeDone(g)) return g.Stepping;
  // The index starts at 0 and is raised before use, so the first device is taken from row 1 and
  // row 0 is skipped.
  ++g.GroupDevIdx;
  if (Stopped(ctx)) return false;
  const shell::GridModel& grid = ctx.Part<ListGrCor>().StringGrid_ListCorr;
  if (g.GroupDevIdx >= grid.RowCount()) {
    Log(ctx, LogColour::Maroon, QStringLiteral(u"ДАННЫЕ ПРИБОРОВ ГРУППЫ СОХРАНЕНЫ!!!"));
    return false;
  }
  PackState& s = Pack(ctx);
  s.CurCorId = grid.Cell(1, g.GroupDevIdx);
  // A device that SelCorBD does not confirm gets no start line, but its pack window opens all the
  // same.
  if (Registered(ctx, s.CurCorId)) LogGroupPack(ctx, LogColour::Blue, g.GroupDevIdx, QStringLiteral(u"старт"), DeviceText(ctx));
  s.PackFileName = g.GroupPackDir + s.CurCorId + QStringLiteral(".qbd");
  g.Stepping = true;
  OpenPackWindow(ctx, 0);
  return true;
}

bool StepRdGr(shell::AppContext& ctx) {
  GroupPackState& g = G(ctx);
  if (!TakeDone(g)) return g.Stepping;
  if (Stopped(ctx)) return false;
  const QString item = g.PackNames.value(g.GroupDevIdx);
  Pack(ctx).PackOpenName = QDir(g.PackFolder).filePath(item);
  LogGroupPack(ctx, LogColour::Blue, g.GroupDevIdx + 1, QStringLiteral(u"старт"), item);
  OpenPackWindow(ctx, 1);
  // Unlike the save, the index already points at the item to open, so it is moved on only after
  // the window has been requested.
  const int next = NextCheckedPack(g.PackTicked, g.GroupDevIdx + 1);
  if (next >= 0) {
    g.GroupDevIdx = next;
    g.Stepping = true;
    return true;
  }
  shell::WriteTextLines(ctx.Path(kDirRdGr), {g.PackFolder});
  Log(ctx, LogColour::Maroon, QStringLiteral(u"ДАННЫЕ ПРИБОРОВ ГРУППЫ ОТКРЫТЫ!!!"));
  return false;
}

// This only sets the flag; a pack window already open is left alone, and the tick after its
// closing ends the run.
void StopWrRdGr(shell::AppContext& ctx) { Pack(ctx).PackStop = 1; }

void CloseWrRdGr(shell::AppContext& ctx) {
  Pack(ctx).GroupPackMode = 0;
  G(ctx).Stepping = false;
  const auto& close = ctx.Part<PackHooks>().CloseArcTabsBD;
  if (close) close();
}

void CorPackClosed(shell::AppContext& ctx) {
  // Packs saved or opened singly also end here; outside group mode they must not release a tick.
  if (Pack(ctx).GroupPackMode) G(ctx).GroupPackDone = 1;
}

void SelectOnePack(shell::AppContext& ctx, quint8 kind) {
  if (kind == 2) {
    ChooseQbdFile(ctx);
    return;
  }
  const int item = ctx.Part<ChargRecord>().CheckListBox_ChCor.ItemIndex();
  if (item < 0) {
    ctx.ui().Message(QStringLiteral(u"Не выбран прибор!!!"), Icon::Error);
    return;
  }
  // SaveQbdFile builds its proposed file name from CurCorId, so the id has to be set first.
  Pack(ctx).CurCorId = CorIdOfItem(ctx, item);
  SaveQbdFile(ctx);
}

void SelectGroupPack(shell::AppContext& ctx, quint8 kind) {
  // Only a save needs a selected group; an open works from a folder.
  if (kind == 1 && ctx.Part<ChargRecord>().CheckListBox_ChGroup.ItemIndex() < 0) {
    ctx.ui().Message(QStringLiteral(u"Не выбрана группа!!!"), Icon::Error);
    return;
  }
  const auto& show = ctx.Part<ConsoleHooks>().ShowWrRd_Gr;
  if (show) show(kind == 1 ? 5 : 4, kind);
}

}  // namespace polling
