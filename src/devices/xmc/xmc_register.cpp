#include "xmc_register.h"

#include "link/handlers.h"
#include "link/new_link_hooks.h"
#include "shell/app_context.h"
#include "xmc_engine.h"
#include "xmc_state.h"

namespace devices {
namespace {
constexpr quint16 kPasswordRegister = 0x0730;
}

void RegisterXmc(shell::AppContext& ctx) {
  auto& h = ctx.Part<devlink::Handlers>();
  h.SensorBusActive = [&ctx] { return ctx.Part<XmcState>().XmcActive == 1; };
  h.SensorBusReply = [&ctx](const QByteArray&) { ctx.Part<XmcEngine>().Receive(); };
  ctx.Part<devlink::NewLinkHooks>().ClearSensorBusReply = [&ctx] { ctx.Part<XmcState>().XmcArcReplyOk = 0; };
  h.IsPasswordRegister = [previous = h.IsPasswordRegister](quint16 reg) {
    return reg == kPasswordRegister || (previous && previous(reg));
  };
}

}  // namespace devices
