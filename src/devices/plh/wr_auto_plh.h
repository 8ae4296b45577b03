#pragma once
#include <functional>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace devices {

// The automatic write TfWrAutoPLH: the device's programmable parameters read, the
// administrator password written, the 16 fields written one by one through the
// single-parameter window, the parameters read back, the identification reloaded and the
// written-parameter list shown. Behind a uVor the modem stop is renewed first. Every value
// is checked before the password goes out, so a refused set writes nothing; a write the
// device does not acknowledge ends the run with lWinError and, unless it was an exception
// answer, a message naming the field and saying the device holds part of the set.
class WrAutoPlh {
 public:
  static constexpr int kTickMs = 100;
  static constexpr int kWriteMs = 250;
  static constexpr int kStopReadySec = 20;
  static constexpr int kBarMax = 100;

  explicit WrAutoPlh(shell::AppContext& ctx);
  WrAutoPlh(const WrAutoPlh&) = delete;
  WrAutoPlh& operator=(const WrAutoPlh&) = delete;

  // tInit: lNumPLH a ditto mark, lWinError hidden, the flags cleared, the chain started.
  void Init();
  // The window closed: every timer stops.
  void Closed();
  // F10 (121) and Space (32) close the window; true for those keys.
  bool KeyDown(int key);
  void SetManual(bool manual);

  std::function<void()> closeWindow;
  int Bar() const { return bar_; }  // prBar_WrPParPLH

  devlink::LinkTimer tAutoWr_PLH, tWrkRdPPar, tPassAdm, tWrkWrPPar;

 private:
  void Tick();
  // One chain step (StepAutoWrPLH); false ends the run.
  bool StepAutoWrPLH();
  // The awaited sub-window has ended: nullopt to go on, true to stay, false to end the run.
  std::optional<bool> AwaitedRead();
  std::optional<bool> AwaitedWrite();
  bool ReloadIdent();
  void ReadParams();
  bool Fail();
  shell::AppContext& ctx_;
  int bar_ = 0;
};

}  // namespace devices
