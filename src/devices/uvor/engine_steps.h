#pragma once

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

// The mode's timer, caption and routine; null for a mode that does not exist.
const ModeEntry* FindMode(int mode);

}  // namespace devices
