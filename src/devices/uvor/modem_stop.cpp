/*
 * Counts a temporary modem stop down in seconds and starts that stop through the engine. The
 * remaining time lives in the shared ExchState, and every change is passed to the labels and the
 * hook by Show. The timer is started again after each tick until zero is reached.
 */
#include "modem_stop.h"

#include "archives/paged/exchange_state.h"
#include "archives/paged/rs_newc_record.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/hooks.h"
#include "uvor_hooks.h"

namespace devices {
namespace {
constexpr int kStopTimeRow = 16;  // "время отключения модема: "
}

ModemStopCountdown::ModemStopCountdown(shell::AppContext& ctx) : ctx_(ctx) { tStopMod.onTimeout = [this] { Tick(); }; }

void ModemStopCountdown::Start(quint16 seconds) {
  ctx_.Part<archives::ExchState>().ModemSecLeft = seconds;
  Show(seconds);
  tStopMod.Start(kTickMs);
}

void ModemStopCountdown::Tick() {
  quint16& left = ctx_.Part<archives::ExchState>().ModemSecLeft;
  // The counter is unsigned, so without this test a tick at 0 would wrap to 65535. Start(0)
  // therefore hides the label at once and ends at its first tick.
  if (left > 0) --left;
  Show(left);
  if (left > 0) tStopMod.Start(kTickMs);
  else tStopMod.Stop();
}

void ModemStopCountdown::Show(quint16 seconds) {
  const QString number = QString::number(seconds);
  ctx_.Part<params::CorrectRecord>().SetText(params::stTimeStopMod, number);
  auto& exch = ctx_.Part<archives::RsNewCRecord>();
  if (seconds == 0) {
    exch.SetVisible(archives::RsNewCRecord::lTM_Stop, false);
  } else if (exch.RS_NewCReady) {
    // The text is set only while the exchange window is ready, but the hiding at zero does not
    // depend on that.
    exch.SetText(archives::RsNewCRecord::lTM_Stop, shell::MsgTab3.Text(kStopTimeRow, ctx_.shell.LangUI) + number);
    exch.SetVisible(archives::RsNewCRecord::lTM_Stop, true);
  }
  shell::Call(ctx_.Part<UvorHooks>().ShowStopSec, int(seconds));
}

void StopModem(shell::AppContext& ctx) {
  // The step number is shared, so it is reset before the engine starts its routine from step 0.
  ctx.Part<archives::ExchState>().LinkStepNo = 0;
  devlink::ClosePortCor(ctx);
  ShowSetQZM(ctx, kModeStopModem);
}

}  // namespace devices
