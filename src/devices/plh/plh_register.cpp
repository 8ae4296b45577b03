#include "plh_register.h"

#include "params/correct_hooks.h"
#include "shell/app_context.h"

namespace devices {

void RegisterPlh(shell::AppContext& ctx) {
  ctx.Part<params::CorrectHooks>().ShowHhs_PLH = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfHhs_PLH"), 0); };
}

}  // namespace devices
