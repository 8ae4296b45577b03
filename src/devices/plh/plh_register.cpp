#include "plh_register.h"

#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "devices/telemetry/tm_hooks.h"
#include "devices/uvor/uvor_hooks.h"
#include "params/correct_hooks.h"
#include "params/modbus_hooks.h"
#include "plh_hooks.h"
#include "plh_state.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "wr_pp_plh.h"

namespace devices {

void RegisterPlh(shell::AppContext& ctx) {
  ctx.Part<params::CorrectHooks>().ShowHhs_PLH = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfHhs_PLH"), 0); };
  ctx.Part<archives::ExchWindowHooks>().ShowWrPP_PLH = [&ctx] {
    // The exchange window's question chose the mode: "No" answers for the device in hand.
    ctx.Part<PlhState>().PlhHandMode = ctx.Part<archives::ExchWindowState>().FromFileAnswer;
    ctx.ui().OpenWindow(QStringLiteral("TfWrPP_PLH"), 0);
  };
  auto& plh = ctx.Part<PlhHooks>();
  plh.ShowWrAutoPLH = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfWrAutoPLH"), 0); };
  plh.ShowListParPLH = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfListParPLH"), 0); };
  ctx.Part<TmHooks>().SetStateTextPLH = [&ctx](const QString& text, const QString& value) {
    SetStateTextPLH(ctx, text, value);
  };
  // The single-parameter window's close raises the telemetry chain's flag and the PLH chain's.
  shell::Chain(ctx.Part<params::ModbusHooks>().SpParClosed, [&ctx] { ctx.Part<PlhState>().PlhStepReply = 1; });
  auto& stopSec = ctx.Part<UvorHooks>().ShowStopSec;
  stopSec = [&ctx, before = stopSec](int seconds) {
    if (before) before(seconds);
    ShowPlhStopSec(ctx, seconds);
  };
}

}  // namespace devices
