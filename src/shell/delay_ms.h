#pragma once
#include <QtGlobal>

namespace shell {

// The program's one waiting primitive: runs a local event loop for ms milliseconds, so
// timers, windows and port events stay alive while the caller waits. ms <= 0 handles the
// pending events once and returns. Nested waits unwind innermost first.
void DelayMs(int ms);

// The step drivers' wait for a reply: handles the pending events, or else waits for the next
// one (a received chunk, a timer) but at most maxMs, and returns as soon as it is handled,
// so a driver goes on the moment its answer is in without spinning meanwhile.
void WaitForEvent(int maxMs);

// A process that must never wait (a fuzzer, which runs thousands of inputs a second) makes
// every wait of DelayMs and WaitForEvent handle the pending events once and return; a timer
// then fires only when its own time has come.
void SetWaitsInstant(bool instant);

// How many DelayMs and WaitForEvent waits are running (0 outside any wait).
int DelayDepth();

// Marks a handler busy for its scope; a second entry while busy is refused. Use it where a
// wait inside the handler lets the same handler be entered again:
//   ReentryGuard guard(InitPortBusy); if (!guard) return;
class ReentryGuard {
 public:
  explicit ReentryGuard(quint8& busy) : busy_(busy), entered_(busy == 0) {
    if (entered_) busy_ = 1;
  }
  ~ReentryGuard() {
    if (entered_) busy_ = 0;
  }
  ReentryGuard(const ReentryGuard&) = delete;
  ReentryGuard& operator=(const ReentryGuard&) = delete;
  explicit operator bool() const { return entered_; }

 private:
  quint8& busy_;
  bool entered_;
};

}  // namespace shell
