#pragma once
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace polling {

#define TAVO_SELREGG_CONTROLS(X)                                                                  \
  X(BitBtn_SelGroup) X(BitBtn_Graf) X(BitBtn_OldEdit) X(BitBtn_NewG) X(BitBtn_Gas) X(BitBtn_RepG) \
  X(BitBtn_ListGr) X(BitBtn_wrGrFile) X(BitBtn_rdGrFile) X(BitBtn_Esc)

// The group menu TfSelRegG: what can be done with the group selected in the console.
class SelRegGRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_SELREGG_ID(name) name,
  enum Id : int { TAVO_SELREGG_CONTROLS(TAVO_SELREGG_ID) ControlCount };
#undef TAVO_SELREGG_ID
  SelRegGRecord();
  static const QList<Id>& Buttons();

  int SelGroupIdx = -1;  // the console's selected group when the menu started
  int LastKey = 0;       // the last key released on one of its buttons
};

// `CanMakeGroup`: the console lists devices and one of them is ticked; each refusal is shown.
bool CanMakeGroup(shell::AppContext& ctx);
// `ShowSelRegG`: the menu opened over the console.
void ShowSelRegG(shell::AppContext& ctx);
// Timer_Init of the menu: the group kept, the buttons without a group or under the
// synchronisation switch disabled, and those whose window is not there.
void SelRegGInit(shell::AppContext& ctx);
// A button pressed; true when the menu closes after it.
bool SelRegGClick(shell::AppContext& ctx, SelRegGRecord::Id button);

}  // namespace polling
