/*
 * Checks the corrector port before a run uses it. Both functions show their own error message, but
 * their answers point opposite ways: true from PortBusy means stop, true from CorPortPresent means
 * go on.
 */
#include "port_ready.h"

#include "link/serial_facade.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/ui_port.h"

namespace archives {

bool PortBusy(shell::AppContext& ctx) {
  if (!ctx.Part<polling::PollFlags>().StepTimerOn) return false;
  ctx.ui().Message(shell::MsgTab3.Text(1, ctx.shell.LangUI), shell::UiPort::Icon::Error);
  return true;
}

bool CorPortPresent(shell::AppContext& ctx) {
  auto& port = ctx.Part<devlink::SerialFacade>();
  const QString name = devlink::CfgPortNameRS(ctx);
  // The name must be set first, because the presence test asks the active port.
  port.SetPortNameRS(name);
  if (!port.Active().PortPresent()) {
    ctx.ui().Message(devlink::PortErrorText(ctx, shell::MsgTab3.Text(2, ctx.shell.LangUI) + name, name),
                     shell::UiPort::Icon::Error);
    return false;
  }
  return true;
}

}  // namespace archives
