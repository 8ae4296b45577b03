/*
 * Turns link fault codes into debugger texts and passes the bare codes on; the chB_Deb switch is
 * tested here at each call, so callers may report an event whether or not the option is on.
 */
#include "link_events.h"

#include "classic_link.h"
#include "handlers.h"
#include "shell/app_context.h"

namespace devlink {

QString RsEventText(int code) {
  switch (code) {
    case 1: return QStringLiteral("ошибка при передаче");
    case 2: return QStringLiteral("ошибка - нет приема");
    case 3: return QStringLiteral("информации больше расчета");
    case 4: return QStringLiteral("ответное слово брак");
    case 5: return QStringLiteral("кол-во принятых не равно");
    case 6: return QStringLiteral("ошибка контрольной суммы");
    default: return {};
  }
}

void LogEvent(shell::AppContext& ctx, int code) {
  auto& L = ctx.Part<ClassicLink>();
  if (L.chB_Deb) Call(L.h.LogRsEvent, code);
}

}  // namespace devlink
