/*
 * Swaps the port entry of the link settings between the debug port and the device's own port, then
 * has the link set the port up again. NoteDevicePort must run before SwitchToDebugPort, which
 * overwrites that entry; SwitchToDevicePort can only restore the name kept in DebugPortName.
 */
#include "debug_port.h"

#include "database/link_cfg.h"
#include "link/classic_link.h"
#include "link/handlers.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/menu_corr_record.h"

namespace polling {
namespace {

constexpr int kCfgPort = 3;  // the port entry of the link settings (database::LinkCfg)

QString& CfgPort(shell::AppContext& ctx) { return ctx.Part<database::LinkCfgState>().CorLinkCfg[kCfgPort]; }

void SetUpPort(shell::AppContext& ctx, const QString& name) {
  // Cleared first, so the flag does not keep the former port's state during the set-up.
  ctx.Part<PollFlags>().PortReadyFlag = 0;
  CfgPort(ctx) = name;
  shell::Call(ctx.Part<devlink::ClassicLink>().h.CallInitPort);
}

}  // namespace

bool DebugPortOn(shell::AppContext& ctx) { return ctx.Part<shell::MenuCorrRecord>().Checked("CheckBox_DebugCh"); }

void NoteDevicePort(shell::AppContext& ctx) { ctx.Part<PollFlags>().DebugPortName = CfgPort(ctx); }

void SwitchToDebugPort(shell::AppContext& ctx) {
  SetUpPort(ctx, ctx.Part<shell::MenuCorrRecord>().Text("Edit_ComDeb").trimmed());
}

void SwitchToDevicePort(shell::AppContext& ctx) { SetUpPort(ctx, ctx.Part<PollFlags>().DebugPortName); }

}  // namespace polling
