#pragma once
#include "shell/control_record.h"

namespace database {

#define TAVO_EDGAS_CONTROLS(X)                                                                  \
  X(TfEd_Gas) X(DBText_NameGas) X(DBNavigator_Gas) X(LabeledEdit_NameGas) X(LabeledEdit_DenGas) \
  X(LabeledEdit_COgas) X(LabeledEdit_Ngas) X(BitBtn_NewGas) X(BitBtn_DelGas) X(BitBtn_ChGas) X(BitBtn_Esc)

// The record of the gas composition editor TfEd_Gas: the name of the gas row the navigator
// stands on, the four edits (a colour role per value edit: Error red, Highlight blue, Warning
// lime, Normal the window text) and the buttons.
class EdGasRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_EDGAS_ID(name) name,
  enum Id : int { TAVO_EDGAS_CONTROLS(TAVO_EDGAS_ID) ControlCount };
#undef TAVO_EDGAS_ID

  EdGasRecord();
  // Back to a freshly created window.
  void Reset();

 signals:
  // A button's work is done: the window closes.
  void CloseRequested();
};

}  // namespace database
