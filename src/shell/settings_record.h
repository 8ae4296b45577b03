#pragma once
#include <QSize>
#include <array>

#include "control_record.h"

namespace shell {

// The controls of the settings window TInRS232 and the read-all boxes of TInReadCor, in one
// list: the typed ids and the name table come from it.
#define TAVO_SETTINGS_CONTROLS(X)                                                             \
  X(InRS232)                                                                                  \
  X(pRS_Mod) X(ComboBox_nRS232) X(ComboBox1) X(SpinEdit4) X(eTM_WaitWr) X(SpinEdit1)          \
  X(CheckBox_ModemYes) X(chInitPort) X(chB_Deb) X(sbRS_Mod)                                   \
  X(pLPT) X(RadioButton7) X(RadioButton8) X(RadioButton9) X(RadioButton_adrLPT)              \
  X(Edit_AdrLPT) X(SpinEdit6)                                                                 \
  X(Panel2) X(CheckBox_EraseCOM) X(CheckBox_EraseLPT) X(CheckBox_ErUSB) X(chTavoRS)           \
  X(chTavoDRN) X(CheckBox_PermitBD) X(CheckBox_SynchBD) X(CheckBox_Modify) X(Label_nBD)       \
  X(GroupBox_Modem) X(Edit_Break) X(Edit_InitMod)                                             \
  X(pRS_DRN) X(ComboBox_RS_USB) X(sbRS_DRN)                                                   \
  X(GroupBox_Synch) X(StaticText_DirSynch) X(ShellTreeView_DirSynch)                          \
  X(pNewCorr) X(pRS_Tavo) X(pRSV_nRS) X(pRSV_Speed) X(pRSV_Tout) X(pRSV_Repeat)              \
  X(eTM_WaitWrNewP) X(cbModem_MB) X(chSpRS_On) X(chStopMod) X(sbRS_Tavo)                      \
  X(pLangv) X(CB_LANGUAGE) X(lLengv)                                                          \
  X(pDRN_Tavo) X(pDrnV_nRS) X(sbDRN_Tavo)                                                     \
  X(Panel7) X(LabeledEdit1)                                                                   \
  X(Label3) X(Label1) X(lSelektM) X(Label16) X(Label20) X(Label17) X(Label18) X(Label12)      \
  X(Label19) X(lNameV) X(Label15)                                                             \
  X(N2) X(conRS) X(N1)                                                                        \
  X(CheckBox1) X(CheckBox2) X(CheckBox3) X(CheckBox4) X(CheckBox5) X(CheckBox6) X(CheckBox7)  \
  X(CheckBox8) X(CheckBox9) X(CheckBox10) X(CheckBox11) X(CheckBox12) X(CheckBox13)           \
  X(CheckBox14)

// The record of the settings: combo boxes, edits and spin edits hold their text, check boxes
// and radio buttons their checked flag, labels and panels their caption. It starts with the
// windows' design-time values.
class SettingsRecord : public ControlRecord {
  Q_OBJECT
 public:
#define TAVO_SETTINGS_ID(name) name,
  enum Id : int { TAVO_SETTINGS_CONTROLS(TAVO_SETTINGS_ID) ControlCount };
#undef TAVO_SETTINGS_ID

  explicit SettingsRecord(QObject* parent = nullptr);

  // A spin edit's whole-number value, held within its range; a text that is no number gives
  // the lower bound.
  int SpinValue(Id spin) const;

  // The four parallel-port radio buttons: exactly one is checked. Index 0..3 is
  // RadioButton7, RadioButton8, RadioButton9, RadioButton_adrLPT.
  int LptRadioIndex() const;
  void CheckLptRadio(int index);

  // The read-all boxes the settings file keeps: CheckBox1..CheckBox6, CheckBox8..CheckBox14.
  static const std::array<Id, 13>& StoredReadBoxes();

  QSize FormSize() const { return formSize_; }
  void SetFormSize(QSize size);

 private:
  QSize formSize_{460, 560};
};

}  // namespace shell
