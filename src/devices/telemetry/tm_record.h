#pragma once
#include "shell/control_record.h"

namespace devices {

// The controls of the telemetry parameter editor TfTM, in window order. Each X(name) becomes
// a typed id (TmRecord::name) and the control's name in the record's name table.
#define TAVO_TM_CONTROLS(X)                                                                      \
  X(fTM) X(mSave) X(N5) X(mRead) X(mTemplate) X(N2) X(N3) X(mExit)                               \
  X(leManu) X(leBran) X(leEIC) X(lCodW_Ed) X(lPersAcc) X(lNameMet) X(leSetPass_Adm)              \
  X(meContTm) X(cbWinterSum) X(chSetTM_IBM) X(meDataC) X(meHour) X(lData) X(lTime) X(lSerNum)    \
  X(lAn_Sens) X(lDis_Sens) X(cbDis_Sens)                                                         \
  X(pMeterW) X(leQmaxW) X(leQminW) X(leQtrnW) X(leQtrsW) X(leMeterW) X(leNumMeterW) X(leKimpW)   \
  X(cbTypeOutM) X(seDel)                                                                         \
  X(pParMeter) X(leFlMeter) X(sbMeter) X(cbTypeMeter) X(leDel_CSV)                               \
  X(pCurArc) X(lCurArc) X(cbCurArc) X(leCurSens1) X(leCurSens2) X(leCurSens3) X(leCurSens4)      \
  X(leCurSens5) X(leCurSens6)                                                                    \
  X(pIsens) X(lSens_1_0) X(lSens_1_1) X(lSens_2_0) X(lSens_2_1) X(wrStrAn_G)                      \
  X(lWinError) X(lStopMod)

// The record of TfTM: its controls and the sensor grids SG_AnS (7 columns) and SG_DiS
// (5 columns), ten rows each. fTM is the window itself; mRead, mTemplate and mExit are the
// menu items "Чтение" (hidden), "Шаблон" and "Выход".
class TmRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_TM_ID(name) name,
  enum Id : int { TAVO_TM_CONTROLS(TAVO_TM_ID) ControlCount };
#undef TAVO_TM_ID

  TmRecord();
  // Every control as the window is created: the Russian captions, the defaults, the hidden
  // controls, empty grids.
  void Reset();

  shell::GridModel& SG_AnS() { return Grid(QStringLiteral("SG_AnS")); }
  shell::GridModel& SG_DiS() { return Grid(QStringLiteral("SG_DiS")); }
};

}  // namespace devices
