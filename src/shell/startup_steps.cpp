#include "startup_steps.h"

#include "app_context.h"
#include "editions.h"
#include "environment_check.h"
#include "hooks.h"
#include "main_hooks.h"

namespace shell {

StartupSteps::StartupSteps(AppContext& ctx, quint8 operation, QObject* parent)
    : QObject(parent), ctx_(ctx), operation_(operation) {
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, &StartupSteps::Tick);
}

void StartupSteps::Start() {
  next_ = operation_ == 1 ? Step::ResetDb : Step::Done;
  timer_.start();
}

bool StartupSteps::DbEdition() const { return IsDbEdition(ctx_); }

void StartupSteps::Tick() {
  auto& hooks = ctx_.Part<MainHooks>();
  State& state = ctx_.shell;
  switch (next_) {
    case Step::ResetDb:
      if (!DbEdition()) state.BDEnabled = 0;
      next_ = DbEdition() ? Step::DbFolders : Step::Environment;
      return;
    case Step::DbFolders:
      Call(hooks.PrepareDbFolders);
      next_ = Step::Environment;
      return;
    case Step::Environment:
      CheckEnvironment(ctx_);
      next_ = DbEdition() ? Step::Tuning : Step::Database;
      return;
    case Step::Tuning:
      Call(hooks.RdTuningFile);
      next_ = Step::Database;
      return;
    case Step::Database:
      if (state.BDEnabled) {
        Call(hooks.RunDbStartSteps);
      } else {
        Call(ctx_.Part<Hooks>().SetControlVisible, QStringLiteral("TCorrect"), QStringLiteral("BD"), false);
        Call(ctx_.Part<Hooks>().SetControlVisible, QStringLiteral("TCorrect"), QStringLiteral("fBD"), false);
      }
      next_ = Step::Done;
      return;
    case Step::Done:
      timer_.stop();
      emit Finished();
      return;
  }
}

}  // namespace shell
