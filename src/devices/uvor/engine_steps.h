#pragma once
#include <QString>
#include <optional>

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

// For the routines of other units: the closing states a waiting step moves to.
constexpr quint8 kStepPortFailed = 30;
constexpr quint8 kStepExchangeFailed = 40;
// Steps 0-2 of every routine (port check, port set-up, 200); nullopt beyond step 2, else
// the routine's answer. A port failure moves to kStepPortFailed.
std::optional<bool> RunCommonSteps(shell::AppContext& ctx, SetQZMEngine& engine);
// A waiting step: true when the awaited reply flag is up; a frame not written moves to
// kStepPortFailed, a request out of tries to kStepExchangeFailed.
bool ReplyArrived(shell::AppContext& ctx, quint8 flag);

// The mode's timer, caption and routine; null for a mode that does not exist.
const ModeEntry* FindMode(int mode);

}  // namespace devices
