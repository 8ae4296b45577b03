#include "uvor_windows.h"

#include <QApplication>

#include "set_qzm_window.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/main_window.h"

namespace devices {
namespace {

const QString kSetQZM = QStringLiteral("TfSetQZM");

// The window above which a modal window opens: the one in front, else the main window.
QWidget* Front(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : owner;
}

}  // namespace

UvorWindows::UvorWindows(shell::AppContext& ctx, shell::TMenuCorr& owner) : ctx_(ctx) {
  QWidget* parent = &owner;
  ctx.Part<shell::MainHooks>().FormOpeners.insert(kSetQZM,
                                                  [&ctx, parent](int mode) { ShowSetQZMWindow(ctx, mode, Front(parent)); });
}

UvorWindows::~UvorWindows() { ctx_.Part<shell::MainHooks>().FormOpeners.remove(kSetQZM); }

}  // namespace devices
