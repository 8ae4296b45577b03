/*
 * Gives the uVor windows the modem hold time and modem box from the settings record.
 */
#include "uvor_window_kit.h"

#include <algorithm>

#include "link/serial_facade.h"
#include "shell/app_context.h"
#include "shell/settings_record.h"

namespace devices {

using SR = shell::SettingsRecord;

void TakeHoldSec(shell::AppContext& ctx) {
  bool ok = false;
  const int sec = ctx.Part<SR>().Text(SR::Edit_Break).trimmed().toInt(&ok);
  // Text that is not a whole number gives 0; other values are clamped, so -5 becomes 0 and 70000
  // becomes 65535.
  ctx.shell.ModemHoldSec = ok ? quint16(std::clamp(sec, 0, 0xFFFF)) : 0;
}

bool ModemBoxTicked(shell::AppContext& ctx) { return ctx.Part<SR>().Checked(SR::cbModem_MB); }

void ClosePortIfModem(shell::AppContext& ctx) {
  if (ModemBoxTicked(ctx)) devlink::ClosePortCor(ctx);
}

}  // namespace devices
