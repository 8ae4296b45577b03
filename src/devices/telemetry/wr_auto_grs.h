#pragma once
#include <QString>
#include <functional>
#include <optional>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace devices {

// The parameter write chain TfWrAutoGRS: reads the module's parameters, writes the
// administrator password, writes the editor's set parameter by parameter through the
// single-parameter window, reads the parameters back and opens the recorded-parameters
// window. Edition 8 runs chain A, edition 5 chain B, the others chain C; A and B first renew
// a uVor modem stop the link runs behind. A write that is refused or unanswered ends the
// chain with the editor's lWinError and a message that the device holds part of the set.
class WrAutoGrs {
 public:
  static constexpr int kTickMs = 100;
  static constexpr int kWriteMs = 250;
  static constexpr int kStopReadySec = 15;
  static constexpr int kBarMax = 100;

  explicit WrAutoGrs(shell::AppContext& ctx);
  WrAutoGrs(const WrAutoGrs&) = delete;
  WrAutoGrs& operator=(const WrAutoGrs&) = delete;

  // tInit: lWinError hidden, the flags cleared, ParIdxTM := 1, the chain started.
  void Init();
  // The window closed: every timer stops.
  void Closed();
  // F10 (121) and Space (32) close the window; true for those keys.
  bool KeyDown(int key);
  void SetManual(bool manual);

  std::function<void()> closeWindow;
  bool WaitShown() const { return waitShown_; }  // lWait shown, the progress bar hidden
  int Bar() const { return bar_; }                // prBar_WrPParGRS

  devlink::LinkTimer tAutoWr_GRS, tWrkRdPPar, tPassAdm, tWrkWrPPar;

 private:
  void Tick();
  bool ChainA();
  bool ChainB();
  bool ChainC();
  // Steps 0, 50 and 51 of chains A and B; none for another step.
  std::optional<bool> StopSteps();
  // The awaited sub-window has ended: nullopt to go on, true to stay, false when the chain ends
  // (StepStop, or the write in flight not acknowledged).
  std::optional<bool> Awaited();
  // Step `at`: the link checked and the parameters read; `at` + 1: the read awaited and the
  // password written; then step `at` + 2. None for another step.
  std::optional<bool> ReadThenPassword(int at);
  // Once the awaited sub-window has ended: the index written and the chain at step `next`.
  bool AwaitThenWrite(int index, int next);
  // Once it has ended, the following index written while it is below `end` (true, stay);
  // false when the chain ends; nullopt once the list is done.
  std::optional<bool> NextBelow(int end);
  // Once it has ended, the chain's end: the recorded parameters shown.
  bool AwaitThenFinish();
  // The parameters read back; the chain waits at step `at`.
  bool ReadBack(int at);
  bool LinkCheck();
  bool ReadFailed() const;
  void Write(int index);
  bool Finish();
  bool Fail();
  void Step(int next);
  shell::AppContext& ctx_;
  bool waitShown_ = true;
  int bar_ = 0;
};

// tPassAdm: the five password levels cleared, the fourth set, and parameter 53 written with
// the editor's leSetPass_Adm.
void WriteAdminPassword(shell::AppContext& ctx);

}  // namespace devices
