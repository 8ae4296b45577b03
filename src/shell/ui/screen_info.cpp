/*
 * Installs a hook that looks up the primary screen on each call and returns a default ScreenInfo
 * when there is none.
 */
#include "screen_info.h"

#include <QGuiApplication>
#include <QScreen>

#include "shell/app_context.h"
#include "shell/hooks.h"

namespace shell {

void BindScreenInfo(AppContext& ctx) {
  ctx.Part<Hooks>().GetScreen = [] {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return ScreenInfo{};
    return ScreenInfo{screen->geometry(), screen->availableGeometry()};
  };
}

}  // namespace shell
