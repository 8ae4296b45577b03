/*
 * Connects the telemetry functions to hook slots held in the context, so other layers can call
 * them without including them. Most slots are simply assigned, while the stop-seconds and clearing
 * slots keep the handlers already there. The lambdas hold ctx by reference, so it must outlive the
 * hooks.
 */
#include "telemetry_register.h"

#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "archives/paged/page_hooks.h"
#include "kind_ui.h"
#include "link/new_link_hooks.h"
#include "params/correct_hooks.h"
#include "shell/hooks.h"
#include "tm_cur_met_state.h"
#include "panel_buttons.h"
#include "tm_reply_checks.h"
#include "panel_checks.h"
#include "par_panel.h"
#include "params/modbus_hooks.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "tm_start.h"
#include "up_tap_window.h"
#include "devices/uvor/uvor_hooks.h"
#include "valve_state.h"

namespace devices {

void RegisterTelemetry(shell::AppContext& ctx) {
  ctx.Part<archives::PageHooks>().FillParPanel_TM = [&ctx] { FillParPanel_TM(ctx); };
  // The divider is narrowed to eight bits, so 257 would arrive as 1.
  ctx.Part<params::ModbusHooks>().MeterOutText = [&ctx](int divider) { return MetOutText(ctx, quint8(divider)); };
  ctx.Part<archives::ExchWindowHooks>().SetKindUi_TM = [&ctx] { SetKindUi_TM(ctx); };
  ctx.Part<shell::MainHooks>().SetKindUi_TM = [&ctx] { SetKindUi_TM(ctx); };
  ctx.Part<devlink::NewLinkHooks>().TelemetryReceive = [&ctx] { return TelemetryReceive(ctx); };
  ctx.Part<params::CorrectHooks>().PanelButton = [&ctx](const QString& b) { return TmPanelButton(ctx, b); };
  RegisterValveReplies(ctx);
  // Closing that window raises the same StepReply flag that step-driven exchanges poll for an
  // answer.
  ctx.Part<params::ModbusHooks>().SpParClosed = [&ctx] { ctx.Part<archives::ExchState>().StepReply = 1; };
  auto& stopSec = ctx.Part<UvorHooks>().ShowStopSec;
  // The init-capture copies the old handler before the slot is overwritten; capturing the slot
  // itself by reference would make the handler call itself.
  stopSec = [&ctx, before = stopSec](int seconds) {
    if (before) before(seconds);
    ShowTmStopSec(ctx, seconds);
  };
  auto& main = ctx.Part<shell::MainHooks>();
  // Ends the waiting for replies and the valve run; the state words last read are kept.
  const auto clear = [&ctx] {
    ctx.Part<TmCurMetState>().ClearRequests();
    ctx.Part<ValveRunState>().ValveActive = 0;
  };
  shell::Chain(main.ClearTransientState, clear);
  shell::Chain(main.PrepareDeviceWindows, clear);
}

}  // namespace devices
