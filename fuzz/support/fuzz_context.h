#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "shell/app_context.h"

namespace platform {
class InProcessSerial;
}

namespace fuzzsupport {

// A fresh program context for one input, on a program folder emptied for it (one folder
// per process): the core of every subsystem registered as the program does, a fixed clock,
// message boxes answered by a recorder, the link's time-outs in manual mode, no waits, and
// the ports of the serial facade in-process, their writes dropped. A control record
// addressed by a name it lacks aborts the process, so that the fuzzer sees it in any build.
class FuzzContext {
 public:
  FuzzContext();
  ~FuzzContext();
  FuzzContext(const FuzzContext&) = delete;
  FuzzContext& operator=(const FuzzContext&) = delete;

  shell::AppContext& ctx() { return *ctx_; }
  // The port component the link uses (the Extended one); what is written to it is dropped
  // unless a peer is set, as the seed writer sets a simulator.
  platform::InProcessSerial& Port() { return *port_; }
  // Writes bytes to a file (a path of ctx().Path), creating its folders.
  static void Write(const QString& path, const QByteArray& bytes);
  // Runs the deferred actions posted without delay; timers with a delay never fire.
  static void Flush();

 private:
  std::unique_ptr<shell::AppContext> ctx_;
  platform::InProcessSerial* port_ = nullptr;
};

}  // namespace fuzzsupport
