#pragma once
#include "coloured_log.h"
#include "shell/check_list_model.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace polling {

// The controls of the polling console TfChargBD: the window, its tool bar, the search panel,
// the list titles (whose hints the lists beneath them show), the status area and the schedule
// panel (whose hint the schedule grid shows).
#define TAVO_CHARG_CONTROLS(X)                                                                    \
  X(TfChargBD) X(ToolBar_Ch) X(ToolButton_Cycle) X(ToolButton_Sleep) X(ToolButton_SelCor)          \
  X(ToolButton_SelGr) X(ToolButton_Print) X(ToolButton_edCor) X(ToolButton_Group)                  \
  X(ToolButton_edGas) X(ToolButton_Cor) X(ToolButton_Gr) X(ToolButton_wrFileBD)                    \
  X(ToolButton_OpenFileBD) X(ToolButton_Help) X(ToolButton_BD) X(ToolButton_ClearWin)              \
  X(ToolButton_Stop) X(ToolButton_Sound) X(ToolButton_Tuning) X(ToolButton_Exit)                   \
  X(Panel_Look) X(CheckBox_Look) X(ComboBox_TypeMesk) X(Edit_SerNum) X(Edit_Org) X(BitBtn_Look)    \
  X(BitBtn_Yes) X(BitBtn_No) X(SB_Beg) X(SB_End) X(Label_ChCor) X(Label_ChGroup) X(Panel_ChCor)    \
  X(Panel_Quest) X(Label_WinCh) X(Label_StepQuest)                                                 \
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

  // The ten buttons a running poll disables, and the tool-bar buttons in their order.
  static const QList<Id>& PollButtons();
  static const QList<Id>& ToolButtons();
  // The hint a control shows while hints are on (`SetPollHints`); empty for none.
  static QString HintText(Id id);
};

}  // namespace polling
