#pragma once
#include <QHash>
#include <QString>
#include <functional>

namespace shell {

// Slots through which the start-up, the main menu and the form openers reach windows and
// work of higher subsystems. Each subsystem fills its slots when it lands; an empty slot does
// nothing, and a menu item whose window slot is empty stays disabled.
struct MainHooks {
  // Long-lived windows shown modally.
  std::function<void()> ShowCorrect;   // parameters window TCorrect, КОРРЕКТОР in editions other than 10
  std::function<void()> ShowInRS232;   // settings window TInRS232 (captions, LangBefore, modal)
  std::function<void()> ShowChargBD;   // polling console TfChargBD
  // On-demand windows of later subsystems.
  std::function<void()> ShowUVOR;      // uVor device window, КОРРЕКТОР in edition 10
  std::function<bool()> ShowDirSynch;  // synchronisation window; true when it synchronised
  // Windows of higher subsystems opened by class name with a mode byte (UiPort requests).
  QHash<QString, std::function<void(int mode)>> FormOpeners;

  // Start-up and the КОРРЕКТОР command.
  std::function<void()> ClearTransientState;   // dialogue bytes of the device windows
  std::function<void()> PrepareDbFolders;      // attributes of the data folders, rebuild folder list
  std::function<void()> RdTuningFile;          // tuning file of the polling editions
  // One database start-up step per call (WrBDState::WrBDStep, from 1); true while steps remain.
  std::function<bool()> RunDbStartSteps;
  // The wait window's operations 2..5 (WrBDState::WrBDOp).
  std::function<void(quint8 operation)> RunWrBDOperation;
  std::function<void()> HideCorrect;           // parameters window hidden ("$v" start)
  std::function<void()> EnableTimerV;          // scheduled polling of the "$v" start
  std::function<void()> PrepareDeviceWindows;  // transient state before the working window opens
  std::function<void()> SetSynchButtons;       // polling console under synchronisation
  std::function<void()> StartPollCycle;        // polling console cycle timer
  std::function<void()> PrepareCorrectPanels;  // newer-line panels, unpack grid, PLH view of TCorrect
  std::function<void()> SetKindUi_TM;          // editions 4, 5, 6, 8, 9: the windows take the device kind
  std::function<void(bool)> SetWaitWr;         // send wait: newer protocol (true) or corrector link
  std::function<void()> StopModemWhilePolling; // edition 3 with chStopMod: modem off while polling

  // Database of the polling editions.
  std::function<void(quint32)> CloseTabBD;
  std::function<void()> CloseArcTabsBD;
  std::function<void()> CloseTabMeskAll;
  std::function<bool(quint32, int, const QString&)> LoadStructBD;      // kind bit, field count, structure file
  std::function<bool(quint32, int, const QString&)> LoadStructBDNewC;
  std::function<void(quint32, const QString&)> OpenTabKind;            // kind bit, corrector number ("" for none)

  // The rebuild tool of the database.
  std::function<bool()> StartRebuildExe;              // true when the start was made
  std::function<bool(const QString&)> IsExeRunning;

  // Report finishing of the group-protocol wait window.
  std::function<void()> FinishReport;
};

}  // namespace shell
