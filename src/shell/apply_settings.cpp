/*
 * Brings the working state in line with the settings record. ResetWorkState is the entry: it
 * resets the device side through Hooks, then calls CheckAccessCode for the access level and
 * ApplyPortOptions for the ports. ApplyPortOptions in turn uses ShowComControls. Results go to the
 * shared State, to the record itself and to the controls of the TCorrect window.
 */
#include "apply_settings.h"

#include <algorithm>

#include "app_context.h"
#include "caption_tables.h"
#include "dates.h"
#include "editions.h"
#include "hooks.h"
#include "number_text.h"
#include "settings_record.h"
#include "str_routines.h"
#include "work_files.h"

namespace shell {
namespace {

using R = SettingsRecord;

void SetCorrectVisible(AppContext& ctx, const char* control, bool visible) {
  Call(ctx.Part<Hooks>().SetControlVisible, QStringLiteral("TCorrect"), QString::fromLatin1(control), visible);
}

// Base addresses of RadioButton7..RadioButton9; the fourth button takes Edit_AdrLPT.
constexpr quint16 kLptBases[] = {0x378, 0x278, 0x3BC};

}  // namespace

bool ResetWorkState(AppContext& ctx) {
  Hooks& hooks = ctx.Part<Hooks>();
  R& rec = ctx.Part<R>();
  State& s = ctx.shell;

  Call(hooks.RdPutSetFile);
  Call(hooks.ResetLinkState);
  // Row 2 is the cubic metre; a LangUI outside 1 to 3 gives an empty caption.
  s.VolUnitCaption = UnitCaps3.Text(2, s.LangUI);
  Call(hooks.ResetKeyStates);
  Call(hooks.ResetDeviceStates);
  s.VolDecimals = ReadVolDecimals(ctx);
  Call(hooks.ResetAddressDialog);
  CheckAccessCode(ctx);
  Call(hooks.ClearParamTable);
  Call(hooks.ClearPasswordFlags);
  SetCorrectVisible(ctx, "Label_ConnectModem", false);
  // Clamped before the cast so that it cannot wrap: "70000" gives 65535 and "-5" gives 0.
  s.ModemHoldSec = quint16(std::clamp<qint64>(TextToInt64Safe(rec.Text(R::Edit_Break)), 0, 0xFFFF));
  ApplyPortOptions(ctx);
  Call(hooks.ApplyAccessLevel, 0);
  Call(hooks.SetArcGridHeads);
  Call(hooks.ClearRdKindFlags);
  s.RepeatRS = quint8(rec.SpinValue(R::SpinEdit1));
  s.BDEnabled = 0;
  Call(hooks.ResetPollMode);
  if (s.ProgEdition == 1 && !rec.Checked(R::CheckBox_SynchBD)) Call(hooks.SetPollControls, true);
  if (!rec.Checked(R::CheckBox_PermitBD) && IsDbEdition(ctx)) s.BDEnabled = 1;
  return true;
}

void CheckAccessCode(AppContext& ctx) {
  InitDateHelpers(ctx.shell);
  R& rec = ctx.Part<R>();
  State& s = ctx.shell;
  ReadAccessCodes(ctx);
  // Level and debug tick are dropped first, so a code that no longer matches takes the rights
  // away.
  s.AccessLevel = 0;
  rec.SetChecked(R::chB_Deb, false);
  const QString code = rec.Text(R::LabeledEdit1);
  if (!code.isEmpty() && code == s.AccessCode1) s.AccessLevel = 1;
  // Tested last, so level 5 wins when both configured codes are the same. The empty field is
  // excluded because a configured code may be empty too.
  if (!code.isEmpty() && code == s.AccessCode5) s.AccessLevel = 5;
  if (s.AccessLevel == 5) {
    SetCorrectVisible(ctx, "N15", true);
    SetCorrectVisible(ctx, "N_WrProgParam", true);
    rec.SetChecked(R::chB_Deb, true);
    rec.SetVisible(R::chB_Deb, true);
  }
}

void ApplyPortOptions(AppContext& ctx) {
  Hooks& hooks = ctx.Part<Hooks>();
  R& rec = ctx.Part<R>();
  const quint8 edition = ctx.shell.ProgEdition;
  if (!rec.Checked(R::CheckBox_EraseLPT)) {
    // LPT1..LPT3 are the parallel-port devices 0..2; "LPT?" uses device 0.
    const int radio = rec.LptRadioIndex();
    // The fourth button, index 3, has no device of its own and falls back to device 0.
    const int device = radio < 3 ? radio : 0;
    // Later editions, and a program without the probe hook, go on to the options unprobed.
    if (edition <= 2 && hooks.ProbeParallelPort) {
      const ParPortProbe probe = hooks.ProbeParallelPort(device);
      if (!probe.present) {
        QString text = QStringLiteral(u"Нет файла для работы LPT порта - ") + probe.device;
        if (!probe.reason.isEmpty()) text += QStringLiteral(" (") + probe.reason + u')';
        ctx.ui().Message(text, UiPort::Icon::Error);
        // Leaves the whole method: neither the LPT options nor the serial controls below are
        // touched.
        return;
      }
    }
    quint16 base = 0x378;
    if (radio < 3) {
      base = kLptBases[radio];
    } else {
      const QString text = rec.Text(R::Edit_AdrLPT);
      // "EC00" gives 0xEC00; text that is no hex number keeps the default 0x378.
      if (IsHexText(text)) base = quint16(HexTextToInt(text));
    }
    Call(hooks.SetLptOptions, quint16(rec.SpinValue(R::SpinEdit6)), base, device);
  } else {
    SetCorrectVisible(ctx, "rdLPT", false);
  }
  if (rec.Checked(R::CheckBox_EraseCOM)) {
    ShowComControls(ctx, false);
    SetCorrectVisible(ctx, "rdRS_232", false);
  } else {
    // Shows N29 along with the rest, so the modem line for N29 below has to come after it.
    ShowComControls(ctx, true);
    SetCorrectVisible(ctx, "rdRS_232", true);
    // The modem tick follows cbModem_MB, and N29 then follows the tick.
    rec.SetChecked(R::CheckBox_ModemYes, rec.Checked(R::cbModem_MB));
    SetCorrectVisible(ctx, "N29", rec.Checked(R::CheckBox_ModemYes));
  }
}

void ShowComControls(AppContext& ctx, bool visible) {
  for (const char* c : {"SpeedButton_ContrFunc", "Button1", "N2", "N3", "N4", "N6", "N8", "N10", "N11", "N12",
                        "N13", "N17", "N18", "N22", "N26", "N29", "N30"})
    SetCorrectVisible(ctx, c, visible);
}

}  // namespace shell
