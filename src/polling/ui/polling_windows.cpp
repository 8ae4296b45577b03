/*
 * Connects the polling windows to the rest of the program by filling in openers and hooks kept in
 * the application context. The console is created once and shown again on demand, while the other
 * windows are opened modally per call. The destructor takes the same entries out again, because
 * they capture pointers to the console and the main window.
 */
#include "polling_windows.h"

#include <QApplication>
#include <QPointer>

#include "archives/paged/exchange_window_hooks.h"
#include "charg_window.h"
#include "join_window.h"
#include "list_gr_window.h"
#include "menu_windows.h"
#include "polling/console_hooks.h"
#include "directory_editor_window.h"
#include "modem_test_window.h"
#include "modem_window.h"
#include "polling/modem_test.h"
#include "params/correct_hooks.h"
#include "radsil_window.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/main_window.h"

namespace polling {
namespace {

// The order matters: the constructor picks the names by index, 0 for TfRadSil up to 4 for
// TfListGr, and the destructor removes the whole list.
const QStringList kWindows = {QStringLiteral("TfRadSil"), QStringLiteral("TfJoin"), QStringLiteral("TfSelRegG"),
                              QStringLiteral("TfSelRegC"), QStringLiteral("TfListGr")};

template <class W>
void AddOpener(shell::AppContext& ctx, QWidget* parent, const QString& name) {
  // The mode number is ignored for these windows. The pointer starts out empty in each call, so no
  // window is carried over from an earlier one.
  ctx.Part<shell::MainHooks>().FormOpeners.insert(name, [&ctx, parent](int) {
    QPointer<W> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  });
}

}  // namespace

PollingWindows::PollingWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : ctx_(ctx), console_(std::make_unique<TfChargBD>(ctx, &owner)) {
  QWidget* parent = &owner;
  AddOpener<TfRadSil>(ctx, parent, kWindows[0]);
  AddOpener<TfJoin>(ctx, parent, kWindows[1]);
  // The two menus and the group list open in front of the console, not the main window.
  AddOpener<TfSelRegG>(ctx, console_.get(), kWindows[2]);
  AddOpener<TfSelRegC>(ctx, console_.get(), kWindows[3]);
  AddOpener<TfListGr>(ctx, console_.get(), kWindows[4]);
  const auto showConsole = [&ctx, console = console_.get()] { ShowChargBDWindow(ctx, *console); };
  ctx.Part<shell::MainHooks>().ShowChargBD = showConsole;
  ctx.Part<params::CorrectHooks>().ShowChargBD = showConsole;
  ctx.Part<ConsoleHooks>().HideToTray = [&owner] { owner.HideToTray(); };
  ctx.Part<ConsoleHooks>().ShowCorrectWindow = [] {
    // Looks the window up by object name and shows it only when hidden; if there is none, nothing
    // happens.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("TCorrect") && w->isHidden()) w->showMaximized();
  };
  const auto showModem = [&ctx, parent] {
    QPointer<TModC> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  };
  ctx.Part<params::CorrectHooks>().ShowModemForm = showModem;
  ctx.Part<archives::ExchWindowHooks>().ShowModemForm = showModem;
  auto& cor = ctx.Part<params::CorrectHooks>();
  cor.ShowTesMod = [&ctx, parent] {
    // When the test cannot be opened, no window appears. After a successful start, the window's
    // destructor does the matching close.
    if (!OpenModemTest(ctx)) return;
    QPointer<TfTesMod> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  };
  cor.ShowEditorAdrM = [&ctx, parent](int mode) {
    // The mode is narrowed to 8 bits: 255 stays 255, 256 would become 0.
    QPointer<TEditorAdrM> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx, quint8(mode));
  };
}

// The body runs before the members are destroyed, so the console still exists while the hooks to
// it are being removed. A hook added in the constructor needs its reset here.
PollingWindows::~PollingWindows() {
  auto& openers = ctx_.Part<shell::MainHooks>().FormOpeners;
  for (const QString& name : kWindows) openers.remove(name);
  ctx_.Part<shell::MainHooks>().ShowChargBD = nullptr;
  ctx_.Part<ConsoleHooks>().HideToTray = nullptr;
  ctx_.Part<ConsoleHooks>().ShowCorrectWindow = nullptr;
  auto& cor = ctx_.Part<params::CorrectHooks>();
  cor.ShowChargBD = nullptr;
  cor.ShowModemForm = nullptr;
  cor.ShowTesMod = nullptr;
  cor.ShowEditorAdrM = nullptr;
  ctx_.Part<archives::ExchWindowHooks>().ShowModemForm = nullptr;
}

}  // namespace polling
