#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <type_traits>
#include <vector>

#include "shell/app_context.h"
#include "shell/control_record.h"

namespace platform {
class InProcessSerial;
}

namespace fuzzsupport {

// A program context on a program folder emptied for the input (one folder per process): the
// core of every subsystem registered as the program does, a fixed clock whose deferred actions
// with a delay never run, message boxes answered by a recorder, the link's time-outs in manual
// mode, no waits (DelayMs returns at once), and the ports of the serial facade in-process,
// their writes dropped. A control record addressed by a name it lacks aborts the process, so
// that the fuzzer sees it in any build.
//
// A harness takes the one context of the process (Next), which costs a registration only
// once: every input then starts on an empty program folder, the shell's own state and a new
// message recorder, and the harness rebuilds the subsystem state that its reader fills
// (Reset, Renew, RenewLink) where what an earlier input left there could change the reading.
class FuzzContext {
 public:
  FuzzContext();
  // The context of this process, prepared for the next input (cleared unless nothing ran
  // since the last Clear).
  static FuzzContext& Next();
  // The context's state object of type T made anew.
  template <class T>
  void Reset() {
    ctx().Part<T>() = T();
  }
  // The same made in place, for a state object that cannot be assigned or takes the context:
  // what refers to it keeps referring to the new one. A control record instead goes back to
  // the state Keep saved, what the registration gave it included.
  template <class T>
  void Renew() {
    T& part = ctx().Part<T>();
    if constexpr (std::is_base_of_v<shell::ControlRecord, T>) {
      part.Restore();
    } else {
      std::destroy_at(&part);
      if constexpr (std::is_constructible_v<T, shell::AppContext&>)
        std::construct_at(&part, ctx());
      else
        std::construct_at(&part);
    }
  }
  // Saves the state of a control record before the first input touches it (once per process),
  // for Renew; nothing for another state object.
  template <class T>
  void Keep() {
    if constexpr (std::is_base_of_v<shell::ControlRecord, T>) {
      static const bool saved = (ctx().Part<T>().Save(), true);
      Q_UNUSED(saved);
    }
  }
  // The state of the link (the classic link, the newer protocol and its sender) made anew,
  // with its time-outs in manual mode and no write wait, as the constructor leaves it.
  void RenewLink();
  ~FuzzContext();
  FuzzContext(const FuzzContext&) = delete;
  FuzzContext& operator=(const FuzzContext&) = delete;

  shell::AppContext& ctx() { return *ctx_; }
  // The port component the link uses (the Extended one); what is written to it is dropped
  // unless a peer is set, as the seed writer sets a simulator.
  platform::InProcessSerial& Port() { return *port_; }
  // Empties the program folder and puts back the shell's state and the message recorder.
  // The kept folders stay, emptied (made again where an input removed one).
  void Clear();
  // Makes the folders (names one level below the program folder) and keeps them from then on:
  // every later input starts with them there and empty, at the cost of emptying them only.
  void KeepFolders(const QStringList& names);
  // Writes bytes to a file (a path of ctx().Path), creating its folders.
  static void Write(const QString& path, const QByteArray& bytes);
  // Writes bytes to a file below the program folder as Write does, and keeps the file from
  // input to input: Clear leaves it and its folders, and the next WriteKept of the path writes
  // only the blocks that differ from these bytes and sets the length (a second copy kept beside
  // the program folder is swapped in first when its length is nearer). A file that anything
  // else wrote, truncated, touched, replaced or removed since is removed by Clear and written
  // whole next time. A harness that keeps a file writes it at every input before the program
  // runs, so that every input reads the bytes it was given. Up to six kept files, the paths
  // written since the last Clear: a kept path that an input did not write is dropped by the
  // Clear at its end, which removes the file (a seventh path is written as Write writes).
  void WriteKept(const QString& path, const QByteArray& bytes);
  // Leaves the file at a path below the program folder to the harness: the next Clear keeps it
  // and its folders, as it keeps a kept file (up to four such paths, given again for every input
  // that keeps them). The harness sees itself to what the program did to the file.
  void LeaveFile(const QString& path);
  // Runs the deferred actions posted without delay; timers with a delay never fire.
  static void Flush();

 private:
  void QuietLink();

  std::unique_ptr<shell::AppContext> ctx_;
  platform::InProcessSerial* port_ = nullptr;
  QByteArray home_;     // the program folder's path for the system calls
  QList<QByteArray> kept_;  // KeepFolders, as the system calls take them
  struct KeptFile;
  std::vector<std::unique_ptr<KeptFile>> keptFiles_;  // WriteKept's files
  QList<QByteArray> leftFiles_;  // LeaveFile's, below the program folder
  bool clear_ = false;  // nothing has run since the last Clear
};

// One input on the context of the process (Next). At the end of the input the link (when
// asked) and the state objects T... are made anew (control records put back as they were at
// the first input) and the context is cleared, so that what the input made is released
// within it: the fuzzer then counts as many frees as allocations and skips its leak search,
// which otherwise runs the input again and scans the whole context.
template <class... T>
class Round {
 public:
  explicit Round(bool link = false) : fc_(FuzzContext::Next()), link_(link) { (fc_.Keep<T>(), ...); }
  ~Round() {
    FuzzContext::Flush();
    if (link_) fc_.RenewLink();
    (fc_.Renew<T>(), ...);
    fc_.Clear();
  }
  Round(const Round&) = delete;
  Round& operator=(const Round&) = delete;

  FuzzContext& fc() { return fc_; }
  shell::AppContext& ctx() { return fc_.ctx(); }

 private:
  FuzzContext& fc_;
  bool link_;
};

}  // namespace fuzzsupport
