#include "polling_windows.h"

#include <QApplication>
#include <QPointer>

#include "archives/paged/exchange_window_hooks.h"
#include "join_window.h"
#include "modem_window.h"
#include "params/correct_hooks.h"
#include "radsil_window.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/main_window.h"

namespace polling {
namespace {

const QStringList kWindows = {QStringLiteral("TfRadSil"), QStringLiteral("TfJoin")};

// The window above which a modal window opens: the one in front, else the main window.
QWidget* Front(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : owner;
}

}  // namespace

PollingWindows::PollingWindows(shell::AppContext& ctx, shell::TMenuCorr& owner) : ctx_(ctx) {
  auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
  QWidget* parent = &owner;
  openers.insert(kWindows[0], [&ctx, parent](int) {
    QPointer<TfRadSil> w;
    shell::OpenModal(w, Front(parent), ctx);
  });
  openers.insert(kWindows[1], [&ctx, parent](int) {
    QPointer<TfJoin> w;
    shell::OpenModal(w, Front(parent), ctx);
  });
  const auto showModem = [&ctx, parent] {
    QPointer<TModC> w;
    shell::OpenModal(w, Front(parent), ctx);
  };
  ctx.Part<params::CorrectHooks>().ShowModemForm = showModem;
  ctx.Part<archives::ExchWindowHooks>().ShowModemForm = showModem;
}

PollingWindows::~PollingWindows() {
  auto& openers = ctx_.Part<shell::MainHooks>().FormOpeners;
  for (const QString& name : kWindows) openers.remove(name);
  ctx_.Part<params::CorrectHooks>().ShowModemForm = nullptr;
  ctx_.Part<archives::ExchWindowHooks>().ShowModemForm = nullptr;
}

}  // namespace polling
