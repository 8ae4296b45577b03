#pragma once
#include <QByteArray>
#include <QString>

#include "link/link_timer.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the ports window TfSetRS.
class SetRSRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    fSetRS, lContrVers, pBaza, Label1, chRS_Cor, cbRS_Cor, Label2, chRS_SeA, cbRS_SeA, N2, mExit, ControlCount
  };
  explicit SetRSRecord(QObject* parent = nullptr);
};

// The ports window's work: page 5 read with 204 into the two ports' speed and switch, and
// the write of the chosen settings with 193. "Запись" is offered only after a page whose CRC
// was right; a failed write shows the settings of the device again.
class SetRSForm {
 public:
  explicit SetRSForm(shell::AppContext& ctx);
  SetRSForm(const SetRSForm&) = delete;
  SetRSForm& operator=(const SetRSForm&) = delete;

  SetRSRecord& Record() { return rec_; }
  int SavedSeAIdx() const { return savedSeA_; }

  void Open();
  void VersTimer();  // tVers_uVor
  void ShowPortPage(const QByteArray& page);
  void ClearPortView();
  void Write();      // N2
  void PortsWritten() { portWritten_ = true; }  // the reply to 193
  // The wait window closed on a request that failed (mode 2 read, 3 write).
  void RequestFailed(int mode);
  void Close();

  devlink::LinkTimer tVers_uVor, tRdRS, tWrRS;

 private:
  void RdRSTimer();
  void WrRSTimer();

  shell::AppContext& ctx_;
  SetRSRecord rec_;
  QByteArray shownPage_;
  int savedSeA_ = 0;
  bool portWritten_ = false;
};

// The controls of the wait window TfWrRd_uVor.
class WrRdUvorRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { fWrRd_uVor, lBaner, prBar, lExit, ControlCount };
  static constexpr int kBarMax = 100;
  explicit WrRdUvorRecord(QObject* parent = nullptr);
};

// The wait window of a ports request: its banner and running bar; the accepted reply hands
// over to the ports window, a failed request closes it with "ОШИБКА ОБМЕНА".
class WrRdUvor : public QObject {
  Q_OBJECT
 public:
  explicit WrRdUvor(shell::AppContext& ctx);

  WrRdUvorRecord& Record() { return rec_; }
  bool IsOpen() const { return open_; }

  void Open(int mode);
  void StepCom();  // an accepted reply: tStepCom starts
  // F10 and Space close the window; false for other keys.
  bool KeyDown(int key);
  void Close();

  devlink::LinkTimer tInit, tStepCom, tBar;
  QString WrRdCaption;  // the banner

 signals:
  void Closed();

 private:
  void BarTimer();

  shell::AppContext& ctx_;
  WrRdUvorRecord rec_;
  bool open_ = false;
};

// ShowWaitQZM: the banner, then the wait window opened modally in the mode.
void ShowWaitQZM(shell::AppContext& ctx, const QString& text, int mode);
// ShowSetRS: opens the ports window modally.
void ShowSetRS(shell::AppContext& ctx);

}  // namespace devices
