#pragma once
#include <QObject>

#include "link/link_timer.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the parameter-set window TfPPar_XMC: caption, stop hint, the command in
// hand and the progress bar.
class PParXMCRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { TfPPar_XMC, Label1, lRd, ProgressBar1, ControlCount };
  static constexpr int kBarMax = 30;
  explicit PParXMCRecord(QObject* parent = nullptr);
};

// The read or write run of the whole parameter set (XmcDlgKind 1 or 2), each command a modal
// engine run started from the window's 50 ms timers. A read issues commands 1..16, then
// command 17 for sensor 0 and every further sensor 1..23 with a bus address and a clear
// state byte; it stops at the first command that leaves a non-zero status, and however it
// ends the values read so far are saved in the trailer of the archive file. A write reads the
// serial number, then writes the password, the address pool, the date and time, the switch,
// the four intervals and the speed; it ends at the first write that meets an exchange error or
// an exception, and names that write. The window closes on CloseRequested.
class PParXMCRun : public QObject {
  Q_OBJECT
 public:
  explicit PParXMCRun(shell::AppContext& ctx, QObject* parent = nullptr);

  PParXMCRecord& Record() { return rec_; }
  bool Closed() const { return closed_; }

  void Init();  // tInit
  void StepRd();  // tStepRd_XMC
  void RdParBarrel();  // tRdParBarrel
  void StepWr();  // tStepWr_XMC
  // NextRdCmd_XMC: true when commands 1..16 are done or one ended with a non-zero status.
  bool NextRdCmd_XMC();
  // NextSensor_XMC: true when the last connected sensor is read or a read failed.
  bool NextSensor_XMC();
  // StepWrAll_XMC: false when the write run has ended.
  bool StepWrAll_XMC();
  // F10 (121) or Space (32): XmcStopReq and the window closes at once (a read saves what it
  // has); false for other keys.
  bool KeyDown(int key);
  // The window closes: timers stopped; a read run not yet saved is saved.
  void Close();

  devlink::LinkTimer tInit, tStepRd_XMC, tRdParBarrel, tStepWr_XMC;

 signals:
  void CloseRequested();

 private:
  void StartRead(int n);
  void StartWrite(int index);
  void EndRead();
  // The write run ends after a write that got no accepted reply or an exception; a write that
  // the person did not stop is named in an error box.
  bool WriteFailed(int nameRow);

  shell::AppContext& ctx_;
  PParXMCRecord rec_;
  quint8 kind_;  // XmcDlgKind as the window opened; the engine's runs change it
  bool closed_ = false;
  bool saved_ = false;
};

// Saves the values of TfTavoTM_C in the trailer of the serial number's archive file (made
// when missing) and closes the file; nothing while no serial number is read.
void SaveParamsToArcFile_XMC(shell::AppContext& ctx);

// ShowPPar_XMC: the window TfPPar_XMC through its form opener, modally.
void ShowPPar_XMC(shell::AppContext& ctx);

}  // namespace devices
