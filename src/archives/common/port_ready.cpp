#include "port_ready.h"

#include "lang_text.h"
#include "link/serial_facade.h"
#include "polling/poll_flags.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"

namespace archives {

bool PortBusy(shell::AppContext& ctx) {
  if (!ctx.Part<polling::PollFlags>().StepTimerOn) return false;
  ctx.ui().Message(LangText(ctx.shell.LangUI, "Увага!!! Порт зайнятий", "Внимание!!!  Порт занят", "Attention!!! Port busy"),
                   shell::UiPort::Icon::Error);
  return true;
}

bool CorPortPresent(shell::AppContext& ctx) {
  const int lang = ctx.shell.LangUI;
  auto& port = ctx.Part<devlink::SerialFacade>();
  const QString name = devlink::CfgPortNameRS(ctx);
  port.SetPortNameRS(name);
  if (!port.Active().PortPresent()) {
    ctx.ui().Message(
        devlink::PortErrorText(ctx, LangText(lang, "Помилка відкриття порту", "Ошибка открытия порта ", "Port open error") + name, name),
        shell::UiPort::Icon::Error);
    return false;
  }
  return true;
}

}  // namespace archives
