/*
 * Hands the typed password on and polls every 100 ms until the access level is the wanted one,
 * then asks the window to close. Init has to come first, since it clears the grant of an earlier
 * use.
 */
#include "jlr_pass.h"

#include "archives/paged/pass_levels.h"
#include "cal_state.h"
#include "params/param_state.h"
#include "params/start_timers.h"
#include "shell/app_context.h"

namespace devices {

JlrPass::JlrPass(shell::AppContext& ctx) : tContrPass(ctx), ctx_(ctx) {
  tContrPass.onTimeout = [this] { ContrPass(); };
}

void JlrPass::Init() {
  auto& st = ctx_.Part<CalState>();
  st.CalWinJLR = 1;
  st.PassWinJLR = 1;
  granted_ = false;
}

void JlrPass::Enter(const QString& typed) {
  archives::PassKeyDown(ctx_, kLevel, kParamId, typed);
  tContrPass.Start(kContrPassMs);
}

void JlrPass::ContrPass() {
  if (ctx_.Part<params::ParamState>().CorAccessLevel != kLevel) {
    tContrPass.Start(kContrPassMs);
    return;
  }
  granted_ = true;
  if (closeWindow) closeWindow();
}

void JlrPass::Close() {
  tContrPass.Stop();
  auto& st = ctx_.Part<CalState>();
  st.PassWinJLR = 0;
  // After a grant CalWinJLR stays set and the timer carries on with the opening; otherwise the
  // flag is given back.
  if (granted_)
    ctx_.Part<params::CorTimers>().tStartRegCalQ.Start();
  else
    st.CalWinJLR = 0;
}

}  // namespace devices
