#pragma once
#include <functional>

#include "shell/check_list_model.h"
#include "shell/control_record.h"

namespace shell {
class AppContext;
}

namespace reports {

#define TAVO_MASK_AL_CONTROLS(X) X(TfMaskAl) X(lMask) X(chNHS) X(cbAllCorr) X(chPrnNHS) X(sbNextAlGr) X(sbExit) X(tInit)

// The record of the alarm mask window TfMaskAl: the check list of the 15 alarm items (NHS
// holds its items and ticks), the two choice boxes and the buttons. Texts are Russian in
// every language.
class MaskAlRecord : public shell::ControlRecord {
  Q_OBJECT
 public:
#define TAVO_MASK_AL_ID(name) name,
  enum Id : int { TAVO_MASK_AL_CONTROLS(TAVO_MASK_AL_ID) ControlCount };
#undef TAVO_MASK_AL_ID

  MaskAlRecord();
  shell::CheckListModel NHS;

 signals:
  void CloseRequested();
};

// The database report period check of the group alarm table (empty slot: valid).
struct MaskAlHooks {
  std::function<bool()> GetRepPeriodBD;
};

// The file of the mask, Current\mask_nhs.000.
inline constexpr const char* kMaskFile = "Current\\mask_nhs.000";

// AlarmMask from the file: defaults without it; line 1 "0" clears MaskAllCorr, line 2 "0"
// clears MaskPrnNum; line 3 (blanks removed) sets bit i - 1 for each "1" at i = 1..16 but 15,
// only when it is 16 characters long, else the mask stays empty.
void LoadAlarmMask(shell::AppContext& ctx);
// The window's controls from AlarmMask.
void ShowAlarmMask(shell::AppContext& ctx);
// The file from the window's controls, written whole; a message when it cannot be written.
bool SaveAlarmMask(shell::AppContext& ctx);

// tInit, once: the mask loaded, the list filled and shown.
void MaskAlInit(shell::AppContext& ctx);
// "ПРОДОЛЖИТЬ": stored and read back, the group table resumed, the window closed.
void MaskAlContinue(shell::AppContext& ctx);
// "ОТМЕНА": RepStopFlag set, the group table resumed (to end the run), the window closed.
void MaskAlCancel(shell::AppContext& ctx);

// Opens TfMaskAl for a valid database period (RepStopFlag cleared, the group-report flag
// set); else "Ошибка выбранного периода!!!". True when the window was opened.
bool ShowMaskAl(shell::AppContext& ctx);

}  // namespace reports
