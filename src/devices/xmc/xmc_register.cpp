#include "xmc_register.h"

#include "link/handlers.h"
#include "link/new_link_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "xmc_engine.h"
#include "xmc_state.h"

namespace devices {
namespace {
constexpr quint16 kPasswordRegister = 0x0730;

// The dialogue bytes of the engine and reading windows: no window open, no reply awaited, no
// stop asked, no write or file load under way.
void ClearXmcDialogue(shell::AppContext& ctx) {
  auto& s = ctx.Part<XmcState>();
  for (quint8* b : {&s.XmcDlgKind, &s.XmcActive, &s.XmcReplyOk, &s.XmcTryNo, &s.XmcStopReq, &s.XmcExcFlag,
                    &s.XmcArcReplyOk, &s.XmcWrPhase, &s.XmcFilePhase})
    *b = 0;
}
}  // namespace

void RegisterXmc(shell::AppContext& ctx) {
  auto& h = ctx.Part<devlink::Handlers>();
  h.SensorBusActive = [&st = ctx.Part<XmcState>()] { return st.XmcActive == 1; };
  h.SensorBusReply = [&ctx](const QByteArray&) { ctx.Part<XmcEngine>().Receive(); };
  ctx.Part<devlink::NewLinkHooks>().ClearSensorBusReply = [&ctx] { ctx.Part<XmcState>().XmcArcReplyOk = 0; };
  h.IsPasswordRegister = [previous = h.IsPasswordRegister](quint16 reg) {
    return reg == kPasswordRegister || (previous && previous(reg));
  };
  auto& main = ctx.Part<shell::MainHooks>();
  shell::Chain(main.ClearTransientState, [&ctx] { ClearXmcDialogue(ctx); });
  shell::Chain(main.PrepareDeviceWindows, [&ctx] { ClearXmcDialogue(ctx); });
}

}  // namespace devices
