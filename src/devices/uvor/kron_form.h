#pragma once
#include <QString>

#include "link/link_timer.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the flow-computer window TfKronT.
class KronTRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    fKronT, pBaza, lArdWQP, seArdWQP, leCodeIdentif, lePassWord, bRdPar, bWrPar, pWait, RS2321, N1, ControlCount
  };
  explicit KronTRecord(QObject* parent = nullptr);
};

// The flow-computer window's work: page 192 read with 204 into the address, the
// identification code and the password, and their write with 175; every request is watched
// and a failed one ends the window with "ОШИБКА COM порта". The hidden engine serves the
// exchanges and closes with the window.
class KronTForm : public QObject {
  Q_OBJECT
 public:
  explicit KronTForm(shell::AppContext& ctx);

  KronTRecord& Record() { return rec_; }
  bool IsOpen() const { return open_; }

  void Open();
  void InitTimer();
  void VersUvor();  // tVers_uVor: the 155 reply
  void Read();      // bRdPar
  void RdEEx();     // tRdEEx: the 204 reply
  void ShowKronPage();
  void Write();     // bWrPar
  void WrPar();     // tWrPar: the 175 reply
  // ShowKronWait: the settings panel when on, the waiting panel when off.
  void ShowKronWait(bool settings);
  void PortsClick();  // RS2321
  void Close();

  // The identification code sent for an empty code field: Current\KronCode.000, empty when
  // the file is missing.
  QString DefaultIdentCode() const;

  devlink::LinkTimer tInit, tContrRS;

 signals:
  void CloseRequested();

 private:
  void ContrRSTimer();
  void End(const QString& error);

  shell::AppContext& ctx_;
  KronTRecord rec_;
  bool open_ = false;
};

// ShowKronT: opens the window modally.
void ShowKronT(shell::AppContext& ctx);
// Engine mode 9: the port, 200 and the flow-computer identification; the engine then hides.
bool StepKronCheck(shell::AppContext& ctx);

}  // namespace devices
