#pragma once
#include <QObject>

#include "link/link_timer.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the progress window TfWrRd_CSD_GPRS.
class WrRdCsdGprsRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int { fWrRd_CSD_GPRS, lRegWrk_CSD_GPRS, lTimeStep, ProgBar_CSD_GPRS, lStop, ControlCount };
  static constexpr int kBarMax = 100;
  explicit WrRdCsdGprsRecord(QObject* parent = nullptr);
};

// The read or write of page 199, one step per tick, behind the progress window: the write
// sends 202, waits five seconds, then writes the page with 203; the read asks for it with
// 204. A request the exchange gives up on ends with "ОШИБКА ОБМЕНА".
class WrRdCsdGprs : public QObject {
  Q_OBJECT
 public:
  explicit WrRdCsdGprs(shell::AppContext& ctx);

  WrRdCsdGprsRecord& Record() { return rec_; }
  bool IsOpen() const { return open_; }

  void Open(int mode);  // the window is made with CsdGprsRdWrMode
  void StartTimer();    // tStart
  void StepTimer();     // tStep
  void WorkTimer();     // tWr_SCD_GPRS or tRd_SCD_GPRS
  // F10 and Space close the window; false for other keys.
  bool KeyDown(int key);
  void Close();

  // One step of each machine: true to go on.
  bool WriteCsdGprsStep();
  bool ReadCsdGprsStep();

  devlink::LinkTimer tStart, tStep, tWr_SCD_GPRS, tRd_SCD_GPRS;

 signals:
  void Closed();

 private:
  devlink::LinkTimer& Work();
  bool ExchangeFailed();

  shell::AppContext& ctx_;
  WrRdCsdGprsRecord rec_;
  bool open_ = false;
};

// ShowWrRd_CSD_GPRS: the progress window, modally, in mode 1 (write) or 2 (read).
void ShowWrRd_CSD_GPRS(shell::AppContext& ctx, int mode);

}  // namespace devices
