#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

class SetQZMEngine;

// The step routine of a mode: one step per call on LinkStepNo; true to be called again.
using StepRoutine = bool (*)(shell::AppContext& ctx, SetQZMEngine& engine);

struct ModeEntry {
  int intervalMs;      // the mode's step timer
  int captionRow;      // lReg's row of CapTabQZM
  bool clearsStopFail;
  StepRoutine routine;
};

// A judge of the identification reply in place of the engine's own check.
using IdentCheck = bool (*)(shell::AppContext& ctx);

// The routine of the modes that hand over to a window: the port, 200, 155 judged by `check`
// (the engine's own check when null), then the engine hides; a refusal shows `refusedText`
// and the engine closes.
bool StepCheckAndHide(shell::AppContext& ctx, SetQZMEngine& engine, IdentCheck check, const QString& refusedText);

// The mode's timer, caption and routine; null for a mode that does not exist.
const ModeEntry* FindMode(int mode);

}  // namespace devices
