/*
 * Runs the start-up as a small state machine: each timer tick performs the step held in next_ and
 * chooses the following one, so the event loop gets its turn between steps. Start() sets the
 * shared WrBDState and the first step, and needs to come before any tick. BDEnabled, read at the
 * Database step, decides between the database steps and hiding their menus.
 */
#include "startup_steps.h"

#include "app_context.h"
#include "editions.h"
#include "environment_check.h"
#include "hooks.h"
#include "main_hooks.h"
#include "wr_bd_state.h"

namespace shell {

StartupSteps::StartupSteps(AppContext& ctx, quint8 operation, QObject* parent)
    : QObject(parent), ctx_(ctx), operation_(operation) {
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &StartupSteps::Tick);
}

void StartupSteps::Start() {
  auto& w = ctx_.Part<WrBDState>();
  w.WrBDOp = operation_;
  w.WrBDStep = WrBDState::kStepIdle;
  w.StopWrBD = 0;
  w.StopHintShown = operation_ == 5;
  w.StopInBDShown = false;
  next_ = operation_ == 1 ? Step::ResetDb : Step::Operation;
  timer_.start();
}

bool StartupSteps::DbEdition() const { return IsDbEdition(ctx_); }

void StartupSteps::HideDbMenus() {
  Call(ctx_.Part<Hooks>().SetControlVisible, QStringLiteral("TCorrect"), QStringLiteral("BD"), false);
  Call(ctx_.Part<Hooks>().SetControlVisible, QStringLiteral("TCorrect"), QStringLiteral("fBD"), false);
}

void StartupSteps::Abandon() {
  timer_.stop();
  auto& w = ctx_.Part<WrBDState>();
  // Outside the database steps only the timer stops and BDEnabled keeps its value. Finished is not
  // emitted on this path.
  if (!w.InDbSteps()) return;
  w.WrBDStep = WrBDState::kStepIdle;
  ctx_.shell.BDEnabled = 0;
  HideDbMenus();
}

void StartupSteps::Tick() {
  auto& hooks = ctx_.Part<MainHooks>();
  auto& w = ctx_.Part<WrBDState>();
  State& state = ctx_.shell;
  switch (next_) {
    case Step::ResetDb:
      if (!DbEdition()) state.BDEnabled = 0;
      next_ = DbEdition() ? Step::DbFolders : Step::Environment;
      break;
    case Step::DbFolders:
      Call(hooks.PrepareDbFolders);
      next_ = Step::Environment;
      break;
    case Step::Environment:
      CheckEnvironment(ctx_);
      next_ = DbEdition() ? Step::Tuning : Step::Database;
      break;
    case Step::Tuning:
      Call(hooks.RdTuningFile);
      next_ = Step::Database;
      break;
    case Step::Database:
      if (state.BDEnabled) {
        w.WrBDStep = WrBDState::kStepFirst;
        next_ = Step::DbSteps;
      } else {
        HideDbMenus();
        next_ = Step::Done;
      }
      break;
    case Step::DbSteps:
      // A true answer means more work, so next_ stays and the hook is called again on the next
      // tick; an unset hook counts as finished.
      if (!hooks.RunDbStartSteps || !hooks.RunDbStartSteps()) {
        w.WrBDStep = WrBDState::kStepDone;
        next_ = Step::Done;
      }
      break;
    case Step::Operation:
      Call(hooks.RunWrBDOperation, operation_);
      next_ = Step::Done;
      break;
    case Step::Done:
      // The timer stops before the signal, so a slot that calls Start() again keeps its newly
      // started timer.
      timer_.stop();
      emit Finished();
      return;
  }
  emit Stepped();
}

}  // namespace shell
