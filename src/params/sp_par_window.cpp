/*
 * Builds the texts of the single-parameter window and drives its stop and close steps. The texts
 * come from the Modbus exchange state when NewCorFlag is set, else from the classic write state. A
 * stop sets a flag in the Modbus state, while the classic line closes through a timer in
 * SpParClose.
 */
#include "sp_par_window.h"

#include "access_levels.h"
#include "lang_text.h"
#include "link/classic_link.h"
#include "model_profile.h"
#include "modbus_par_state.h"
#include "param_write.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"

namespace params {

namespace {

constexpr int kLastPasswordId = kFirstChangeId + kRoles - 1;
constexpr int kHeatId = 68;  // shown in the line times 1000

// The range runs from the first entry id through the last change id, so both groups and whatever
// lies between them count as passwords.
bool IsPasswordId(int id) { return id >= kFirstEntryId && id <= kLastPasswordId; }

QString OperationLine(shell::AppContext& ctx, bool write, const QString& caption) {
  return shell::CapTabWrRdSpP.Text(write ? 1 : 2, ctx.shell.LangUI) + caption;
}

}  // namespace

SpParTexts SpParWindowTexts(shell::AppContext& ctx) {
  SpParTexts t;
  t.stopHint = shell::CapTabWrRdSpP.Text(0, ctx.shell.LangUI);
  if (!ctx.Part<ModelProfile>().NewCorFlag) {
    const WriteState& ws = ctx.Part<WriteState>();
    t.operation = OperationLine(ctx, ws.ParWrMode == 1, ws.WrParText);
    return t;
  }
  const ModbusParState& ms = ctx.Part<ModbusParState>();
  t.operation = OperationLine(ctx, ms.ParWrMode == 1, ms.WrParText);
  // A password is sent, never shown.
  if (ms.ParWrMode == 1 && !IsPasswordId(ms.ModParId)) {
    // Id 68 is scaled for display: "0.0345" becomes "34.5000". Text that is not a number converts
    // to 0 and shows as "0.0000".
    const QString value =
        ms.ModParId == kHeatId ? QString::number(ms.ModParText.toDouble() * 1000.0, 'f', 4) : ms.ModParText;
    t.operation += QStringLiteral(" - ") + value;
  }
  return t;
}

QString SpParStopQuestion(shell::AppContext& ctx, const QString& operation) {
  return operation + shell::CapTabWrRdSpP.Text(3, ctx.shell.LangUI);
}

void StopSpPar(shell::AppContext& ctx) { ctx.Part<ModbusParState>().ExchStopFlag = 1; }

void StartSpParClose(shell::AppContext& ctx) {
  SpParClose& c = ctx.Part<SpParClose>();
  c.tCloseF.onTimeout = [&ctx] {
    SpParClose& close = ctx.Part<SpParClose>();
    close.tCloseF.Stop();
    auto& L = ctx.Part<devlink::ClassicLink>();
    // ReplyDone is set before FlagChanged is called, so code run by that call already finds it
    // set. The window callback comes last and may be empty.
    L.ReplyDone = 1;
    L.poll.FlagChanged();
    if (close.closeWindow) close.closeWindow();
  };
  c.tCloseF.Start(SpParClose::kCloseFMs);
}

}  // namespace params
