#pragma once
#include "link_cfg.h"
#include "shell/control_record.h"

namespace database {

#define TAVO_EDCOR_CONTROLS(X)                                                                       \
  X(TfEdCorBD) X(saveCorBD) X(Exit) X(Panel_Org) X(Label_Org) X(Label_Tube) X(Label_Type)            \
  X(Label_NumCor) X(LabeledEdit_adrOrg) X(LabeledEdit_TelOrg) X(ComboBox_Gas) X(Panel_Link)          \
  X(ComboBox_Line) X(ComboBox_nRS232) X(sbNumRS) X(ComboBox_speedRS) X(SpinEdit_ToutRD)              \
  X(SpinEdit_BreakConnect) X(SpinEdit_repetRS) X(Panel_Teleph) X(LabeledEdit_TelCor)                 \
  X(LabeledEdit_LineInitMod) X(SpinEdit_TimeConnect) X(SpinEdit_RepTaimOutMod) X(SpinEdit_RepOutMod) \
  X(Panel_Query) X(CheckBox_GroupQuery) X(CheckBox_ArcHour) X(CheckBox_ArcDay) X(CheckBox_ArcMon)    \
  X(CheckBox_ArcAlarm) X(CheckBox_ArcOper) X(CheckBox_ContrWrGas) X(CheckBox_ContrWrTime)            \
  X(CheckBox_ArcChang) X(CheckBox_Meas) X(CheckBox_Spec) X(chAlarmHour) X(LabeledEdit_Parole)

// One link setting and the control that shows it: a text (edit or combo box), a spin edit
// with its limits, or the archive-poll flags of the twelve check boxes.
struct LinkControl {
  enum class Kind { Text, Spin, Flags };
  int id;
  Kind kind;
  const char16_t* byDefault;
  int min = 0, max = 0;
};

// The record of the corrector configurator TfEdCorBD: the sixteen link-setting controls, the
// four labels of the corrector, the menu items and the panels, and the window's layout heights.
class EdCorBDRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_EDCOR_ID(name) name,
  enum Id : int { TAVO_EDCOR_CONTROLS(TAVO_EDCOR_ID) ControlCount };
#undef TAVO_EDCOR_ID

  EdCorBDRecord();
  // Back to the controls of a freshly created window: the defaults of a new record.
  void Reset();

  // The control of link setting i (0..15) and the archive-poll check boxes in flag order.
  static const LinkControl& LinkControlOf(int i);
  static const QList<int>& FlagBoxes();

  // LayoutByLine's heights: the window and the link panel.
  int FormHeight = 475;
  int LinkPanelHeight = 155;
  void SetLayout(int formHeight, int linkPanelHeight);

 signals:
  void LayoutChanged();
  // A save went through or the opening found nothing to edit: the window closes.
  void CloseRequested();
};

// The link kinds of ComboBox_Line; the last is the telephone.
const QStringList& LinkKinds();
// "COM1" .. "COM25".
QStringList DefaultPortItems();

}  // namespace database
