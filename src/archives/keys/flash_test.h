#pragma once

namespace shell {
class AppContext;
}

// The parallel key's test (TFlash): every page of the four chips written with a pattern
// and read back.
namespace archives {

void FillTestPattern(shell::AppContext& ctx);
// Starts the test after a Yes to the overwrite question, or stops a running one.
void FlashStartStop(shell::AppContext& ctx);
// Verifies the last page written and writes the next.
void FlashTestStep(shell::AppContext& ctx);
// Timer1: the elapsed time.
void FlashTimerTick(shell::AppContext& ctx);
// "ОТМЕНА" and Esc.
void FlashCancel(shell::AppContext& ctx);

}  // namespace archives
