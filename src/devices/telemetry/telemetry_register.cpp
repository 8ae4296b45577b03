#include "telemetry_register.h"

#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/page_hooks.h"
#include "kind_ui.h"
#include "panel_checks.h"
#include "par_panel.h"
#include "params/modbus_hooks.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"

namespace devices {

void RegisterTelemetry(shell::AppContext& ctx) {
  ctx.Part<archives::PageHooks>().FillParPanel_TM = [&ctx] { FillParPanel_TM(ctx); };
  ctx.Part<params::ModbusHooks>().MeterOutText = [&ctx](int divider) { return MetOutText(ctx, quint8(divider)); };
  ctx.Part<archives::ExchWindowHooks>().SetKindUi_TM = [&ctx] { SetKindUi_TM(ctx); };
  ctx.Part<shell::MainHooks>().SetKindUi_TM = [&ctx] { SetKindUi_TM(ctx); };
}

}  // namespace devices
