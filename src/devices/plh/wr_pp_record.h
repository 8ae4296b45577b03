#pragma once
#include "shell/control_record.h"

namespace devices {

// The controls of the PLH group write window TfWrPP_PLH, in window order. Each X(name)
// becomes a typed id (WrPpRecord::name) and the control's name in the record's name table.
// fWrPP_PLH is the window itself, pTop the top panel with the list choices.
#define TAVO_WRPP_CONTROLS(X)                                                                     \
  X(fWrPP_PLH) X(TB_StopMod) X(TB_WrPP_PLH) X(TB_Exit) X(lStopMod)                                \
  X(pTop) X(rb_Physical) X(rb_Communal) X(lePhysicalScan) X(sbPhysicalScan) X(leDel_CSV)          \
  X(leSetPass_Adm) X(leFlPhysical) X(sbPhysical) X(leFlCommunal) X(sbCommunal) X(leFlMeter)       \
  X(sbMeter)                                                                                      \
  X(Label8) X(chSetTM_IBM) X(lDataTime) X(meDataC) X(meHour) X(meContTm) X(cbWinterSum)           \
  X(sSostMeter) X(cbTypeMeter) X(cbTypeOutM) X(cbKimp) X(leQmax) X(leQmin) X(leQtrn) X(leQtrs)     \
  X(leMeter) X(cbTypeR)                                                                           \
  X(pSetHand) X(lSerNum) X(ePLH_rMark) X(ePLH_Manu) X(ePLH_Bran) X(EIC) X(ePLH_NumMeter)          \
  X(pSetFile) X(lNumPLH) X(lCurSost) X(lValue) X(lWinError) X(cbEditTab)

// The record of TfWrPP_PLH: its controls and the subscriber grid SG_PP.
class WrPpRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_WRPP_ID(name) name,
  enum Id : int { TAVO_WRPP_CONTROLS(TAVO_WRPP_ID) ControlCount };
#undef TAVO_WRPP_ID

  WrPpRecord();
  // Every control as the window is created: captions, hints and item lists in language
  // lang (the meter outputs come from the program's code table at start-up), the defaults,
  // the hidden controls, an empty grid.
  void Reset(int lang = 2);
  // Captions, hints and the winter/summer items in language lang (LangUI); the choice stays.
  void ApplyLanguage(int lang);

  shell::GridModel& SG_PP() { return Grid(QStringLiteral("SG_PP")); }
};

}  // namespace devices
