#pragma once
#include <QString>
#include <functional>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace archives {

// Modes of the read-progress window TfWrRdEEp.
enum ReadMode : int {
  kReadMemoryUnit = 1,  // StepRdDrnPages
  kReadPageFile = 2,    // LoadArchivesStep
  kReadFirstPages = 3,  // StepRdEExPages
  kReadProgParams = 4,  // StepRdParsNewC
  kReadSelective = 5,   // StepExchNewC through RunExchNewC
};

// What sets the modes apart: the banner of the progress window (a row of ExchCaps), the end
// of its gauge, and the step routine with the way its loop lets the event loop run (none for
// the selective read, which has its own driver).
struct ReadModePlan {
  int banner;
  int gaugeMax;
  void (*step)(shell::AppContext& ctx);
  bool pumpEveryStep;
};
// The plan of a mode; none outside 1..5.
const ReadModePlan* ReadModePlanOf(int mode);

// The silence watchdog of the modem direct-access mode, the seconds of the read and the
// window's own flags.
struct ReadWindowState {
  explicit ReadWindowState(shell::AppContext& ctx);
  QString DirectAccessText;  // lDirectAccess: "ON"/"OFF" / idle seconds
  qint32 WrRdSeconds = 0;
  quint8 CorPrbLoad = 0;     // a page file of the parameters window's own file command is loading
  quint8 ReadWinClosed = 0;
  devlink::LinkTimer tprStartDirectAccessRS;
};

// The start of a mode.
void StartReadMode(shell::AppContext& ctx, int mode);
// The operation of a mode and its tail (the lists re-read, or the file load finished), then
// the progress window closes; `stopped` also ends the loop (the window went away).
void RunReadMode(shell::AppContext& ctx, int mode, const std::function<bool()>& stopped = {});

// A page image (a page file or a snapshot) opened and loaded into the parameters window by
// the progress window's file mode, which ends with the file error when it cannot be opened.
void OpenPrbImage(shell::AppContext& ctx, const QString& path);

void StartSilenceWatch(shell::AppContext& ctx);
void SilenceWatchTick(shell::AppContext& ctx);
// F10 (121) and Space (32) stop the read; other keys nothing. True when it stopped.
bool ReadKeyDown(shell::AppContext& ctx, int key);
void StopReadButton(shell::AppContext& ctx);
// The window closes: watchdog off, block state cleared, completion flags raised.
void CloseReadWindow(shell::AppContext& ctx);

// One step of the programmable-parameter read: pages 0..4 into the page file, then
// decoded from it.
void StepRdParsNewC(shell::AppContext& ctx);

}  // namespace archives
