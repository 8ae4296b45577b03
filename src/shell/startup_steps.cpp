#include "startup_steps.h"

#include "app_context.h"
#include "main_hooks.h"
#include "main_state.h"
#include "startup_calls.h"

namespace shell {

namespace {
void Run(const std::function<void()>& slot) {
  if (slot) slot();
}
}  // namespace

StartupSteps::StartupSteps(AppContext& ctx, quint8 operation, QObject* parent)
    : QObject(parent), ctx_(ctx), operation_(operation) {
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &StartupSteps::Tick);
}

void StartupSteps::Start() {
  next_ = operation_ == 1 ? Step::ResetDb : Step::Done;
  timer_.start();
}

bool StartupSteps::DbEdition() const {
  auto& isDb = ctx_.Part<StartupCalls>().IsDbEdition;
  return isDb && isDb(ctx_.shell.ProgEdition);
}

void StartupSteps::Tick() {
  auto& hooks = ctx_.Part<MainHooks>();
  auto& state = ctx_.Part<MainState>();
  switch (next_) {
    case Step::ResetDb:
      if (!DbEdition()) state.BDEnabled = 0;
      next_ = DbEdition() ? Step::DbFolders : Step::Environment;
      return;
    case Step::DbFolders:
      Run(hooks.PrepareDbFolders);
      next_ = Step::Environment;
      return;
    case Step::Environment:
      Run(ctx_.Part<StartupCalls>().CheckEnvironment);
      next_ = DbEdition() ? Step::Tuning : Step::Database;
      return;
    case Step::Tuning:
      Run(hooks.RdTuningFile);
      next_ = Step::Database;
      return;
    case Step::Database:
      if (state.BDEnabled)
        Run(hooks.RunDbStartSteps);
      else
        Run(hooks.HideCorrectDbMenus);
      next_ = Step::Done;
      return;
    case Step::Done:
      timer_.stop();
      emit Finished();
      return;
  }
}

}  // namespace shell
