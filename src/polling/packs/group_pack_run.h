#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "polling/coloured_log.h"

namespace shell {
class AppContext;
}

namespace polling {

// The group pack window TfWrRd_Gr: kind 1 writes the pack of every device of the console's
// selected group into Mail_BD\<group>\, kind 2 reads the ticked packs of a folder, one pack
// window TfWR_fBD after another. Its log is winStep.
struct GroupPackState {
  quint8 GroupPackKind = 0;  // 1 save, 2 open
  quint8 GroupPackDone = 0;  // the last pack window has closed
  int GroupDevIdx = 0;       // save: row of the hidden group grid; open: item of the pack list
  QString GroupName;
  QString GroupPackDir;      // save: the group's folder below Mail_BD\ (with its separator)
  QString PackFolder;        // open: the folder of the packs
  QStringList PackNames;     // open: the *.qbd files of PackFolder
  QList<bool> PackTicked;
  bool Stepping = false;     // tStepWrGr / tStepRdGr on
  ColouredLog winStep;
};

// The window's group mode and log, its tInit_WrRdGr: kind 1 the selected group of the
// console, its folder and devices; kind 2 the folder of Work\Dir_RdGr.000 when it exists.
void InitWrRdGr(shell::AppContext& ctx, quint8 kind);
// Kind 2: the folder shown and its packs listed, all ticked.
void ShowPackFolder(shell::AppContext& ctx, const QString& folder);
// The save starts (the group's folder made) or the open starts (a ticked pack found);
// false, with the error box, when it cannot.
bool StartGroupSave(shell::AppContext& ctx);
bool StartGroupOpen(shell::AppContext& ctx);
// One tick of tStepWrGr / tStepRdGr: nothing while a pack window is open; else the next
// pack window. False once the run has ended (all done, or stopped by PackStop).
bool StepWrGr(shell::AppContext& ctx);
bool StepRdGr(shell::AppContext& ctx);
// F10, Space or Esc: the run stops before its next device.
void StopWrRdGr(shell::AppContext& ctx);
// The window closes: group mode off, the archive tables closed.
void CloseWrRdGr(shell::AppContext& ctx);

// The pack window has closed: in group mode the group run goes on with its next tick.
void CorPackClosed(shell::AppContext& ctx);
// A line of the group window's log "<HH:mm:ss>*<n>* <what>: "<name>"".
void LogGroupPack(shell::AppContext& ctx, LogColour colour, int n, const QString& what, const QString& name);

// TfSelect_C_Gr: "ОДИН ПРИБОР" and "ГРУППА ПРИБОРОВ" of kind 1 (save) or 2 (open).
void SelectOnePack(shell::AppContext& ctx, quint8 kind);
void SelectGroupPack(shell::AppContext& ctx, quint8 kind);

}  // namespace polling
