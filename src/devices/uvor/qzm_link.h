#pragma once
#include <QByteArray>
#include <QString>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace devices {

// The sender and the reply check of the uVor exchanges, shared by the engine and the windows
// it serves: the request goes out through the serial facade, tRePeatRS resends it until the
// repeat count is used up, and RxReplyQZM collects the reply, accepts it and releases the
// window that waits for it by the reply's code.
class QzmLink {
 public:
  explicit QzmLink(shell::AppContext& ctx);
  QzmLink(const QzmLink&) = delete;
  QzmLink& operator=(const QzmLink&) = delete;

  // Builds the request for the code and sends it; false when nothing went out. The engine's
  // own requests are abandoned when it closes.
  bool SendCmdQZM(quint8 code, bool fromEngine = false);
  // Writes a frame and starts the reply time-out; a frame that cannot be written shows
  // "ОШИБКА COM порта" and fails the request.
  bool SendFrameQZM(const QByteArray& frame);
  // One received chunk.
  void RxReplyQZM(const QByteArray& chunk);
  // The time-out is 1000 ms when the engine window is made; each request sets it again
  // (700 ms, 7000 through a modem) unless the modem monitor is open.
  void ResetInterval() { intervalMs_ = kFirstIntervalMs; }
  int IntervalMs() const { return intervalMs_; }
  // The engine closes: its request still waiting is given up.
  void DropEngineRequest();
  // No window is left to take a reply: nothing is resent any more.
  void StopWaiting() { tRePeatRS.Stop(); }

  devlink::LinkTimer tRePeatRS;

 private:
  static constexpr int kFirstIntervalMs = 1000;
  void RePeatRSTimer();
  void TakeReply();

  shell::AppContext& ctx_;
  int intervalMs_ = kFirstIntervalMs;
  bool engineRequest_ = false;
};

// "команду -> " + name + " ВЫПОЛНИТЬ?" in the interface language; true for Yes.
bool ConfirmCmd(shell::AppContext& ctx, const QString& name);

}  // namespace devices
