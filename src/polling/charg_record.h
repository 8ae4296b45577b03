#pragma once
#include "coloured_log.h"
#include "shell/check_list_model.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace polling {

// The status area and schedule panel of the polling console TfChargBD.
#define TAVO_CHARG_CONTROLS(X)                                                                    \
  X(Panel_Status) X(LabeledEdit_qCorr) X(LabeledEdit_curGroup) X(LabeledEdit_StateQ)               \
  X(LabeledEdit_SostGr) X(LabeledEdit_TimeConModem) X(LabeledEdit_TimeConnect)                     \
  X(LabeledEdit_StepRepModOld) X(LabeledEdit_StepRepMod) X(LabeledEdit_TimeRepeatMod)              \
  X(LabeledEdit_TimeCikl) X(StaticText1) X(sComWrk) X(RxClock_Sys)                                 \
  X(CheckBox_Time) X(Panel_ListTime) X(Label_curDate) X(ToolButton_NextJ) X(ToolButton_repStr)     \
  X(ToolButton_repAll)

// The record of the polling console: its status area, the device list (the context's
// CorCheckList), the group list, the day schedule grid StringGrid_TimeList and the two logs,
// the step log RichEdit_WinCh and the event log RichEdit_StepQuest.
class ChargRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_CHARG_ID(name) name,
  enum Id : int { TAVO_CHARG_CONTROLS(TAVO_CHARG_ID) ControlCount };
#undef TAVO_CHARG_ID

  explicit ChargRecord(shell::AppContext& ctx);

  shell::CheckListModel& CheckListBox_ChCor;
  shell::CheckListModel CheckListBox_ChGroup;
  ColouredLog RichEdit_WinCh;
  ColouredLog RichEdit_StepQuest;

  shell::GridModel& TimeList() { return Grid(QStringLiteral("StringGrid_TimeList")); }
};

}  // namespace polling
