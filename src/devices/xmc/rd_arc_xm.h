#pragma once
#include <QObject>

#include "link/link_timer.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace devices {

// The controls of the archive-reading window TfRdArcXM.
class RdArcXMRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
  enum Id : int {
    TfRdArcXM, cbArcCur, chArcChg, cbArcAlarm, eArcCur_Start, eArcCur_Stop, eArcChg_Start, eArcChg_Stop,
    eArcAl_Start, eArcAl_Stop, bStart, bExit, ControlCount
  };
  explicit RdArcXMRecord(QObject* parent = nullptr);
};

// XMC\ArcXMC.000: the three boxes ("1" ticked) and the six range edits, one a line.
void RdArcSettings(shell::AppContext& ctx, RdArcXMRecord& rec);
void WrArcSettings(shell::AppContext& ctx, const RdArcXMRecord& rec);

// The work of TfRdArcXM: on opening the archive file is opened (made when missing) and loaded
// into the grids; СТАРТ reads the ticked archives in turn (operative, interventions, alarm
// pages), each a modal engine run, every record shown and stored in its slot; closing writes
// the settings and closes the file. The window closes when CloseRequested is emitted.
class RdArcXMRun : public QObject {
  Q_OBJECT
 public:
  explicit RdArcXMRun(shell::AppContext& ctx, QObject* parent = nullptr);

  RdArcXMRecord& Record() { return rec_; }
  quint8 Phase() const { return phase_; }

  void Init();        // tInit
  void StartClick();  // bStart
  // From the current phase on, the first ticked archive is read; true when one was read.
  bool NextArcPhase();
  void PhaseTick();   // tRdArcXM
  void Close();       // the window closes

  devlink::LinkTimer tInit;     // on the context's clock
  devlink::LinkTimer tRdArcXM;

 signals:
  void CloseRequested();

 private:
  shell::AppContext& ctx_;
  RdArcXMRecord rec_;
  quint8 phase_ = 0;
  qint32 curStart_ = 0, curStop_ = 0, chgStart_ = 0, chgStop_ = 0, alStart_ = 0, alStop_ = 0;
};

// ShowRdArcXM: the window TfRdArcXM through its form opener, modally.
void ShowRdArcXM(shell::AppContext& ctx);

}  // namespace devices
