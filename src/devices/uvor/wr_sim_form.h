#pragma once
#include <QByteArray>
#include <QString>

#include "link/link_timer.h"
#include "polling/coloured_log.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the SIM number window TfWrSIM_Ph.
class WrSimRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    fWrSIM_Ph, lCountry, cbCountry, lOper, cbOper, leCode, rbSIM1, rbSIM2, bbStart, bbExit,
    lTimeWr, stTimeWr, lSec, ControlCount
  };
  explicit WrSimRecord(QObject* parent = nullptr);
};

// The SIM number window's work: the mode and operator lists, "Старт" building SimRequest
// and running the engine in its SIM mode, the seconds counter, and the device's answers
// collected while the window is open and logged by their status.
class WrSimForm {
 public:
  explicit WrSimForm(shell::AppContext& ctx);
  WrSimForm(const WrSimForm&) = delete;
  WrSimForm& operator=(const WrSimForm&) = delete;

  WrSimRecord& Record() { return rec_; }
  polling::ColouredLog& Log() { return log_; }
  const QString& SimNumber() const { return simNumber_; }
  const QByteArray& ReplyText() const { return replyText_; }
  int Seconds() const { return seconds_; }

  // The window is made: tInit starts.
  void Open();
  void InitTimer();        // tInit
  void ModeChanged();      // cbCountry
  void OperatorChanged();  // cbOper
  void Start();            // "Старт"
  void StepWrTimer();      // tStepWr
  void ReadTimer();        // tRd_RS
  // A chunk from the link while the device answers the SIM command.
  void Receive(const QByteArray& chunk);
  // "Выход", Esc in the log, or the window closed.
  void Close();

  devlink::LinkTimer tInit, tStepWr, tRd_RS;

 private:
  void FillByMode();
  void Line(const QString& text, polling::LogColour colour);
  void StopCounter();

  shell::AppContext& ctx_;
  WrSimRecord rec_;
  polling::ColouredLog log_;
  QByteArray replyText_;
  QString simNumber_;
  int seconds_ = 0;
};

// ShowWrSIM_Ph: opens the window modally.
void ShowWrSIM_Ph(shell::AppContext& ctx);

}  // namespace devices
