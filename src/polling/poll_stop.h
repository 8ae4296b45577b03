#pragma once
#include <QString>
#include <functional>

namespace shell {
class AppContext;
}

namespace polling {

// The stop window TfStopQ as a record: its step, the mode text it shows and how it closes.
struct StopState {
  static constexpr int kInitMs = 50;   // Timer_StopInit, once
  static constexpr int kStepMs = 100;  // Timer_StopMod, Timer_StopLine
  quint16 StopStepNo = 0;
  bool DebugPortWait = false;  // the hang-up waits for the debug port's set-up
  QString Label_Reg;
  bool open = false;
  std::function<void()> closeWindow;  // the window fills it while it is shown
};

// The mode text of the stop window (Label_Reg) for polling modes 1..3.
QString StopModeText(int mode);

// ShowStopQ: the stop window opens and its start timer runs.
void ShowStopQ(shell::AppContext& ctx);
void Timer_StopInit(shell::AppContext& ctx);
// One step of the telephone stop and of the direct-line stop; true while more steps follow.
bool Timer_StopMod(shell::AppContext& ctx);
bool Timer_StopLine(shell::AppContext& ctx);

}  // namespace polling
