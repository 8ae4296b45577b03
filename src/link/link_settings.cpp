/*
 * Moves the link options from the settings record into ClassicLink and, for a full set-up, goes on
 * to the serial port. ApplyCfgCor runs ApplyLinkSettings first, so the options are fresh before
 * the port is opened.
 */
#include "link_settings.h"

#include <algorithm>

#include "classic_link.h"
#include "serial_facade.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/settings_record.h"
#include "shell/str_routines.h"

namespace devlink {

void ApplyLinkSettings(shell::AppContext& ctx) {
  using R = shell::SettingsRecord;
  const R& rec = ctx.Part<R>();
  auto& L = ctx.Part<ClassicLink>();
  L.Timer1Interval = rec.SpinValue(R::SpinEdit4);
  L.eTM_WaitWr = quint16(rec.SpinValue(R::eTM_WaitWr));
  L.eTM_WaitWrNewP = quint16(rec.SpinValue(R::eTM_WaitWrNewP));
  L.chInitPort = rec.Checked(R::chInitPort);
  L.CheckBox_ModemYes = rec.Checked(R::CheckBox_ModemYes);
  L.ModemLinkFlag = rec.Checked(R::cbModem_MB);
  L.chB_Deb = rec.Checked(R::chB_Deb);
  L.chSpRS_On = rec.Checked(R::chSpRS_On);
  L.ComboBox_nRS232 = rec.Text(R::ComboBox_nRS232);
  L.ComboBox1 = rec.Text(R::ComboBox1);
  L.pRSV_nRS = rec.Text(R::pRSV_nRS);
  // A parsed 70000 becomes 65535 and a parsed -5 becomes 0, so the value fits in 16 bits.
  L.Edit_Break = int(std::clamp<qint64>(shell::TextToInt64Safe(rec.Text(R::Edit_Break)), 0, 0xFFFF));
  SetWaitWr(ctx, false);
}

bool ApplyCfgCor(shell::AppContext& ctx) {
  using R = shell::SettingsRecord;
  const R& rec = ctx.Part<R>();
  ApplyLinkSettings(ctx);
  // ApplyLinkSettings does not touch the tries, so they are taken here.
  ctx.shell.RepeatRS = quint8(rec.SpinValue(R::SpinEdit1));
  auto& port = ctx.Part<SerialFacade>();
  port.SetSpeedRS(shell::RemoveSpaces(rec.Text(R::ComboBox1)));
  port.SetPortNameRS(rec.Text(R::ComboBox_nRS232));
  return OpenPortCor(ctx, true);
}

}  // namespace devlink
