#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

namespace polling {

// What the polling console keeps outside its window.
struct ConsoleState {
  qint32 LookFoundIdx = -1;  // item the last device search found, -1 none
  bool HintsOn = true;       // the console's hints are shown (`SetPollHints`)
  int CycleImage = 0;        // image of ToolButton_Cycle: kSynchImage under synchronisation
  QString CurCorId;          // identifier of the device the corrector menu was opened for
  int ClockShowMode = 0;     // RxClock_Sys: 0 the time, 1 the date and the time
};

inline constexpr int kSynchImage = 46;

// Slots through which the console reaches work of other steps; an empty slot does nothing
// (or answers an empty text). The parameters window's slots serve where they exist
// (`RefreshAllBD`, `ChooseQbdFile`, the file dialog). Windows of other steps are opened by class name through the
// UiPort instead, and their buttons stay disabled while no opener is registered.
struct ConsoleHooks {
  // `StopPolling` with the stop kind (1 the stop button, 2 the console closing).
  std::function<void(quint8 kind)> StopPolling;
  // The program to the tray (`HideToTray`); the window layer fills it.
  std::function<void()> HideToTray;
  // Before the database window opens: its key lock cleared (`KeyLockBD`) and its hints set
  // (`ShowHintBDmesk`); and its refresh for the corrector the registry is positioned on
  // (`ShowCorTabsBD`).
  std::function<void(bool hintsOn)> PrepareBDmesk;
  std::function<void()> ShowCorTabsBD;
  // The parameters window made visible again.
  std::function<void()> ShowCorrectWindow;
  // The database window's gas and corrector edit buttons disabled under synchronisation.
  std::function<void()> LockBDmeskEdits;
  // The splitter heights written to the splitter file (`WrSplitterPos`).
  std::function<void()> WrSplitterPos;
  // `GrFileOfName`: the group file of a group display name, empty when the name is unknown.
  std::function<QString(const QString& name)> GrFileOfName;
  // The group pack window (`ShowWrRd_Gr`) in its mode (5 save, 4 open) and kind (1, 2).
  std::function<void(int packMode, int kind)> ShowWrRd_Gr;
  // The corrector menu's save-pack item (`SaveQbdFile`).
  std::function<void()> SaveQbdFile;
};

}  // namespace polling
