#pragma once
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace polling {

#define TAVO_SELREGC_CONTROLS(X)                                                                 \
  X(BitBtn_SelCor) X(BitBtn_Graf) X(BitBtn_EdCor) X(BitBtn_rdFile) X(BitBtn_wrFile) X(BitBtn_Rep) \
  X(BitBtn_LastWr) X(BitBtn_Esc)

// The corrector action menu TfSelRegC, opened from the console's device list and the group
// list; its buttons in their order.
class SelRegCRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_SELREGC_ID(name) name,
  enum Id : int { TAVO_SELREGC_CONTROLS(TAVO_SELREGC_ID) ControlCount };
#undef TAVO_SELREGC_ID
  SelRegCRecord();
  static const QList<Id>& Buttons();

  // `CorMenuChoice`: 1 poll, 2 chart, 3 configurator, 4 open pack, 5 save pack, 6 report,
  // 7 last record, 8 cancel; 0 while nothing was chosen.
  quint8 CorMenuChoice = 0;
};

// `ShowSelRegC`: the menu opened modally; the choice is CorMenuChoice afterwards.
void ShowSelRegC(shell::AppContext& ctx);
// The menu's start: the selected device's identifier kept, the buttons set; false when the
// menu closes at once (synchronisation without a selected device, shown).
bool SelRegCInit(shell::AppContext& ctx);
// A button pressed; true when the menu closes after it.
bool SelRegCClick(shell::AppContext& ctx, SelRegCRecord::Id button);
// The selective poll of the console's selected device, after the person's yes.
void StartCorPollOfSel(shell::AppContext& ctx);

}  // namespace polling
