#pragma once
#include <QByteArray>

#include "link/link_timer.h"
#include "modem_log.h"
#include "polling/coloured_log.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the modem monitor TfContrMod.
class ContrModRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { fContrMod, Label1, lTM_Contr, lErr, lStop, prStepProgr, ControlCount };
  static constexpr int kBarMax = 100;
  explicit ContrModRecord(QObject* parent = nullptr);
};

// The modem monitor's work: engine mode 7 switches the device's modem-log stream on and sets
// the send-telemetry task, the analysis ticks cut the stream into lines and report the
// modem's events and its first error in the coloured log, and mode 8 switches the stream off.
class ContrModForm {
 public:
  explicit ContrModForm(shell::AppContext& ctx);
  ContrModForm(const ContrModForm&) = delete;
  ContrModForm& operator=(const ContrModForm&) = delete;

  ContrModRecord& Record() { return rec_; }
  polling::ColouredLog& Log() { return log_; }
  polling::ColouredLog& DebugLog() { return debug_; }
  ModLogState& Analysis() { return st_; }

  void Open();
  void InitTimer();
  // A log line of the kind (1-5) in the visible log, or in the hidden one.
  void AddModLog(int kind, const QString& text, bool hidden = false);
  // A received chunk while the stream is collected.
  void SplitModLog(const QByteArray& chunk);
  // One analysis tick; true when the analysis has ended.
  bool StepMonitor();
  bool StepMonitorStart();  // engine mode 7
  bool StepStopLog();       // engine mode 8
  void Close();

  devlink::LinkTimer tInit, tStepContrMod, tTM_Contr;

 private:
  void StepContrModTimer();
  void TimeTimer();
  bool Fail(const QString& text);

  shell::AppContext& ctx_;
  ContrModRecord rec_;
  polling::ColouredLog log_, debug_;
  ModLogState st_;
  quint16 tick_ = 0;
  quint32 sec_ = 0;
};

// ShowContrMod: opens the monitor modally.
void ShowContrMod(shell::AppContext& ctx);

}  // namespace devices
