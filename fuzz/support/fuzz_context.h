#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "shell/app_context.h"

namespace platform {
class InProcessSerial;
}

namespace fuzzsupport {

// A program context on a program folder emptied for the input (one folder per process): the
// core of every subsystem registered as the program does, a fixed clock, message boxes
// answered by a recorder, the link's time-outs in manual mode, no waits, and the ports of the
// serial facade in-process, their writes dropped. A control record addressed by a name it
// lacks aborts the process, so that the fuzzer sees it in any build.
//
// A harness whose reader keeps state in the link, the timers or deferred actions builds a
// fresh context per input (the constructor). A file reader's harness takes the one context
// of the process instead (Next), which costs a registration only once: every input then
// starts on an empty program folder, the shell's own state and a new message recorder, and
// the harness rebuilds the subsystem state that its reader fills (Reset) where what an
// earlier input left there could change the reading.
class FuzzContext {
 public:
  FuzzContext();
  // The context of this process, prepared for the next input.
  static FuzzContext& Next();
  // The context's state object of type T made anew.
  template <class T>
  void Reset() {
    ctx().Part<T>() = T();
  }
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
  // Empties the program folder and puts back the shell's state and the message recorder.
  void Clear();

  std::unique_ptr<shell::AppContext> ctx_;
  platform::InProcessSerial* port_ = nullptr;
};

}  // namespace fuzzsupport
