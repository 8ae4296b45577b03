#pragma once
#include <QObject>
#include <QString>
#include <QTimer>

#include "shell/caption_tables.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace archives {

extern const shell::Lang3Table ExchCaps;      // texts of the progress window: the table CapTabWrRdEEp
extern const shell::Lang3Table ReadModeCaps;  // mode texts of ShowModeCaption, rows 0..4

// The controls of the progress window TfWrRdEEp.
class WrRdEEpRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { lBaner, lSelectArc, G_StRdDRN, lStepStr, lStop, SpeedButton1, lDirectAccess, ControlCount };
  explicit WrRdEEpRecord(QObject* parent = nullptr);
  int GaugeMax = 0;
};

// "чтение \"<name>\"" of the data-set code being read; unknown codes give an empty name.
QString ReadKindCaption(int arcKind, int lang);
// lStepStr: page, seconds and, except in mode 2, the repeats.
QString ProgressLine(int mode, int page, int seconds, int repeats, int lang);
// The mode caption on the exchange window: the device in hand selected, its name in lTelemetry.
void ShowModeCaption(shell::AppContext& ctx, int mode);

// The operation of the progress window in one mode: tInit starts it, the run timer runs the
// mode (RunReadMode), the bar timer shows the progress (and the silence watchdog's text)
// every second. Keys, the stop button and closing are the shared read operations'. Finished
// is emitted when the window is to close.
class WrRdEEpRun : public QObject {
  Q_OBJECT
 public:
  WrRdEEpRun(shell::AppContext& ctx, int mode, QObject* parent = nullptr);
  WrRdEEpRecord& Record() { return rec_; }
  int Mode() const { return mode_; }

  void Start();     // tInit
  void BarTick();   // the bar timer of the mode
  void RunOperation();
  // F10 or Space stop the read; false for other keys.
  bool KeyStop(int key);
  void StopButton();
  // The read has ended: the window closes without the stop flags.
  void CloseWhenDone() { tStop.start(); }
  // FormClose: block state cleared, the completion flags raised for a device in hand.
  void Close();

  QTimer tInit, tRun, tBar, tStop;

 signals:
  void Finished();

 private:
  void Finish();

  shell::AppContext& ctx_;
  int mode_;
  WrRdEEpRecord rec_;
  bool finished_ = false;
};

}  // namespace archives
