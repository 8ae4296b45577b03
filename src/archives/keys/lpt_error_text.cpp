/*
 * Builds the parallel key's error message and checks, before an exchange, that its port is open.
 */
#include "lpt_error_text.h"

#include "archives/common/lang_text.h"
#include "key_state.h"
#include "shell/app_context.h"

namespace archives {

QString LptErrorText(shell::AppContext& ctx, const char* ua) {
  QString text = LangText(ctx.shell.LangUI, ua, "Ошибка обмена по LPT", "LPT exchange error");
  platform::PortIo& port = ctx.Part<KeyState>().lpt.Port();
  // The port's reason is added only while the port is closed; a missing acknowledge on an open
  // port shows the plain message.
  if (!port.IsOpen() && !port.Error().isEmpty()) text += QLatin1Char('\n') + port.Error();
  return text;
}

bool LptPortReady(shell::AppContext& ctx, const char* ua) {
  if (ctx.Part<KeyState>().lpt.Port().IsOpen()) return true;
  ctx.ui().Message(LptErrorText(ctx, ua), shell::UiPort::Icon::Error);
  return false;
}

}  // namespace archives
