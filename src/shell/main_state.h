#pragma once
#include <QString>

namespace shell {

// Variables of the main window's unit written by the start-up, the menu commands and the
// rebuild-tool control.
struct MainState {
  quint8 StartFlagD = 0;
  quint8 StartFlagV = 0;
  quint8 InitProgDone = 0;   // the one start-up tick has run
  quint8 ChargBDOpen = 0;    // the polling console is open
  quint8 RebuildRequest = 0; // set from the tuning file
  quint8 RebuildDone = 0;
  // Bounds of the waits for the rebuild tool: to appear, then to end.
  int RebuildStartWaitMs = 30000;
  int RebuildEndWaitMs = 60 * 60 * 1000;
  int RebuildPollMs = 250;
};

}  // namespace shell
