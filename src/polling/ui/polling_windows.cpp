#include "polling_windows.h"

#include <QApplication>
#include <QPointer>

#include "archives/paged/exchange_window_hooks.h"
#include "join_window.h"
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
  auto& cor = ctx.Part<params::CorrectHooks>();
  cor.ShowTesMod = [&ctx, parent] {
    if (!OpenModemTest(ctx)) return;
    QPointer<TfTesMod> w;
    shell::OpenModal(w, Front(parent), ctx);
  };
  cor.ShowEditorAdrM = [&ctx, parent](int mode) {
    QPointer<TEditorAdrM> w;
    shell::OpenModal(w, Front(parent), ctx, quint8(mode));
  };
}

PollingWindows::~PollingWindows() {
  auto& openers = ctx_.Part<shell::MainHooks>().FormOpeners;
  for (const QString& name : kWindows) openers.remove(name);
  auto& cor = ctx_.Part<params::CorrectHooks>();
  cor.ShowModemForm = nullptr;
  cor.ShowTesMod = nullptr;
  cor.ShowEditorAdrM = nullptr;
  ctx_.Part<archives::ExchWindowHooks>().ShowModemForm = nullptr;
}

}  // namespace polling
