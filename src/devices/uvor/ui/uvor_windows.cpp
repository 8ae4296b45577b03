#include "uvor_windows.h"

#include <QApplication>

#include "set_qzm_window.h"
#include "shell/ui/form_opener.h"
#include "table_windows.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/main_window.h"

namespace devices {
namespace {

const QString kSetQZM = QStringLiteral("TfSetQZM");
const QString kWrSim = QStringLiteral("TfWrSIM_Ph");
const QString kCsdGprs = QStringLiteral("TfCSD_GPRS");
const QString kWrRdCsdGprs = QStringLiteral("TfWrRd_CSD_GPRS");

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
  auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
  openers.insert(kWrSim, [&ctx, parent](int) {
    QPointer<TfWrSIM_Ph> w;
    shell::OpenModal(w, Front(parent), ctx);
  });
  openers.insert(kCsdGprs, [&ctx, parent](int) {
    QPointer<TfCSD_GPRS> w;
    shell::OpenModal(w, Front(parent), ctx);
  });
  openers.insert(kWrRdCsdGprs, [&ctx, parent](int mode) {
    QPointer<TfWrRd_CSD_GPRS> w;
    shell::OpenModal(w, Front(parent), ctx, mode);
  });
}

UvorWindows::~UvorWindows() {
  for (const QString& name : {kSetQZM, kWrSim, kCsdGprs, kWrRdCsdGprs}) ctx_.Part<shell::MainHooks>().FormOpeners.remove(name);
}

}  // namespace devices
