#pragma once
#include "shell/control_record.h"

namespace devices {

// The controls of the controller's work window TfTavoTM_C.
#define TAVO_TMC_CONTROLS(X)                                                                     \
  X(TfTavoTM_C) X(pBan) X(eSerNum) X(eVersPO) X(lErr) X(cbTablSens) X(pCurParam) X(pBaza)         \
  X(TabbedNotebook1) X(meDate) X(meTime) X(cbDT_IBM) X(cbWinterSummer)                            \
  X(seOperUexx) X(seOperUbat) X(seTmExx) X(seTmEbat) X(Label1) X(cbSpeed) X(lePass)               \
  X(seCorTime) X(lCorTime)                                                                        \
  X(leUcontr) X(leTcontr) X(leUexx) X(Ubat) X(leCurSost) X(leOldSost) X(bEraseSost)              \
  X(TN_Arc) X(eAdrCur) X(sCurEnd) X(sCurBeg) X(sArdCur) X(eChg) X(sChgEnd) X(sChgBeg) X(sAdrChg)  \
  X(eAlarm) X(sAlEnd) X(sAlBeg) X(sArdAl)                                                         \
  X(rdXMC) X(wrPPar_M) X(N1) X(N5) X(N2) X(MODEM1) X(N3)                                          \
  X(chDeb_M) X(pPar) X(pDeb)                                                                      \
  X(bVersPO) X(ppAdrCorr) X(PulAdrSen) X(SostSens) X(bPpDTime) X(bppWinterSummer) X(bpOperUexx)   \
  X(bpOperUbat) X(bpTmExx) X(bpTmEbat) X(bpSpeed) X(bSostTavoM) X(bPpCorTime) X(SostErr) X(IdArc)  \
  X(DTarc) X(CurRdSens)                                                                           \
  X(bPass) X(ppPulAdrSen) X(ppDTime) X(ppOperUexx) X(bOperUbat) X(bTmExx) X(bTmEbat)              \
  X(bArcCur) X(ChgArc) X(AlarmArc) X(bAlarmEEx)                                                   \
  X(eHexFloat) X(eHexDT) X(cbDT_sec) X(eHexLong) X(eHexInt) X(mDeb)

// The record of TfTavoTM_C: the controller's values as the engine decodes them, and its grids
// (sgArc, the sensor table sgCurParam, the archive grids sgCurArc, sgAlArc, sgAlSensArc,
// sgChgArc and the hidden sgSpecArc). It starts with the window's design-time state: no
// serial number read ("X"), the PC clock for date writes, the debug controls hidden.
class TavoTMCRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_TMC_ID(name) name,
  enum Id : int { TAVO_TMC_CONTROLS(TAVO_TMC_ID) ControlCount };
#undef TAVO_TMC_ID

  static constexpr int kCurArcRows = 16385;  // head and operative records 0..16383
  static constexpr int kChgArcRows = 1025;   // head and interventions records 0..1023
  static constexpr int kAlArcRows = 129;     // head and alarm records 0..127
  static constexpr int kSensCols = 33;       // names and sensors 0..31
  static constexpr int kSensRows = 11;

  explicit TavoTMCRecord(QObject* parent = nullptr);

  shell::GridModel& sgArc() { return Grid(QStringLiteral("sgArc")); }
  shell::GridModel& sgCurParam() { return Grid(QStringLiteral("sgCurParam")); }
  shell::GridModel& sgCurArc() { return Grid(QStringLiteral("sgCurArc")); }
  shell::GridModel& sgAlArc() { return Grid(QStringLiteral("sgAlArc")); }
  shell::GridModel& sgAlSensArc() { return Grid(QStringLiteral("sgAlSensArc")); }
  shell::GridModel& sgChgArc() { return Grid(QStringLiteral("sgChgArc")); }
  shell::GridModel& sgSpecArc() { return Grid(QStringLiteral("sgSpecArc")); }

  // Visibility of the grids (the engine hides and shows them around its debug reads).
  bool GridVisible(const QString& grid) const { return !hiddenGrids_.contains(grid); }
  void SetGridVisible(const QString& grid, bool visible);

  // eSerNum still shows "X": no serial number has been read.
  bool SerialUnknown() const;

 signals:
  void GridVisibilityChanged(const QString& grid, bool visible);

 private:
  QStringList hiddenGrids_;
};

}  // namespace devices
