#pragma once
#include <QList>
#include <QString>
#include <array>

#include "shell/control_record.h"

namespace archives {

// The controls of the paged-memory exchange window TfRS_NewC; fRS_NewC is the window itself,
// its caption the window title.
#define TAVO_RSNEWC_CONTROLS(X)                                                                  \
  X(fRS_NewC)                                                                                     \
  X(TB_RS_NC) X(TB_rdSelCorr) X(TB_rdPPar) X(TB_rdDRN) X(TB_rdFile) X(TB_Exit) X(TB_WrPP_PLH)     \
  X(tbTM) X(TB_StopMod)                                                                           \
  X(pWinCorr) X(Panel_Look) X(CheckBox_Look) X(ComboBox_TypeMesk) X(Edit_SerNum) X(BitBtn_Look)   \
  X(SB_Beg) X(SB_End) X(lViewCor) X(lbCorrDRN)                                                    \
  X(pWinPar) X(lTelemetry) X(lTM_Stop) X(Panel2) X(pSelectArc) X(sbReport) X(pWrk) X(pModWaitTM)  \
  X(Edit_Break) X(pDeb) X(Panel3) X(lNameCorr) X(pFileDRN) X(lbFileDRN) X(pEdit_Win) X(RichEdit_Win) \
  X(Splitter2) X(chDebug) X(chDirectAccess) X(chWinDeb) X(cbDebStreamData) X(sbStop) X(sbStart)  \
  X(eStart) X(eNumBl) X(Button1)                                                                  \
  X(cbPPar) X(cbGroupQuery) X(cbArcHour) X(cbArcDay) X(cbArcMon) X(cbArcAlarmD) X(cbArcOper)      \
  X(cbContrWrGas) X(cbContrWrTime) X(cbArcChang) X(cbMeas) X(cbSpec) X(cbArcAlarmH) X(cbDoPP)     \
  X(leSetPass_A) X(leSetPass_B) X(leSetPass_C) X(leSetPass_Adm) X(leSetPass_Met)                  \
  X(leChPass_A) X(leChPass_B) X(leChPass_C) X(leChPass_Adm) X(leChPass_Met) X(leRepetPass)        \
  X(curEdit_Break) X(lBreak) X(saveBreak) X(Label1) X(gbSetPass) X(gbChPass)                      \
  X(TB_CallUp) X(TB_ClosePhone) X(TB_EditPhone) X(tbModem) X(TB_InitRS) X(TB_Help) X(ToolButton10)

// Colours of the frame log (0xRRGGBB).
enum class LogColour : quint32 {
  Black = 0x000000,
  Maroon = 0x800000,
  Green = 0x008000,
  Red = 0xFF0000,
  Fuchsia = 0xFF00FF,
  MoneyGreen = 0xC0DCC0,
  Purple = 0x800080,
  Blue = 0x0000FF,
};

struct LogLine {
  LogColour colour;
  QString text;
};

// The record of TfRS_NewC: the controls other code reads and writes, the last-poll grid
// SG_ArcLG and the frame log RichEdit_Win of the whole paged-memory line.
class RsNewCRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_RSNEWC_ID(name) name,
  enum Id : int { TAVO_RSNEWC_CONTROLS(TAVO_RSNEWC_ID) ControlCount };
#undef TAVO_RSNEWC_ID

  explicit RsNewCRecord(QObject* parent = nullptr);

  // The data-set selection boxes in code order 0..13.
  static const std::array<Id, 14>& SelBoxes();

  const QList<LogLine>& Log() const { return log_; }
  void AppendLog(LogColour colour, const QString& text);
  void ClearLog();  // Button1

  int SelDeviceIdx = -1;    // selected item when the window was last closed
  int LastFoundIdx = -1;    // last search hit
  quint8 RS_NewCReady = 0;  // the lists are filled; the log may be written
  quint8 FrameLogOn = 0;    // frame dumps may be logged
  quint8 DebugNewC = 0;     // page dumps in the log, sent frames as purple lines

 signals:
  void LogAppended(const LogLine& line);
  void LogCleared();

 private:
  QList<LogLine> log_;
};

// Appends the text in the colour of its kind (0 maroon, 1 green, 2 red, 4 fuchsia,
// 5 money green; other kinds nothing) while the window is ready and chDebug is ticked.
void DebugLogLine(RsNewCRecord& rec, int kind, const QString& text);
// Whether DebugLogLine logs: the window is ready and chDebug is ticked.
bool DebugLogOn(const RsNewCRecord& rec);

}  // namespace archives
