/*
 * Maps class names to functions that open the matching window modally. The table goes to
 * FormOpenerScope, while the tool-bar window hangs on the ShowUVOR hook. Windows that need a mode
 * get their own lambda; the others share Modal.
 */
#include "uvor_windows.h"

#include <QPointer>

#include "service_windows.h"
#include "set_qzm_window.h"
#include "setting_windows.h"
#include "shell/ui/main_window.h"
#include "table_windows.h"

namespace devices {
namespace {

// For windows without a mode: the int is accepted to fit the table's signature and ignored. The
// function keeps a reference to ctx and a bare parent pointer, so both must outlive it.
// FrontWindow is asked at each call, so the owner is the window in front at that moment.
template <class W>
std::function<void(int)> Modal(shell::AppContext& ctx, QWidget* parent) {
  return [&ctx, parent](int) {
    QPointer<W> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  };
}

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx, QWidget* parent) {
  return {
      {QStringLiteral("TfDiagFlags"), Modal<TfDiagFlags>(ctx, parent)},
      {QStringLiteral("TfTaskEEx"), Modal<TfTaskEEx>(ctx, parent)},
      {QStringLiteral("TfContrMod"), Modal<TfContrMod>(ctx, parent)},
      {QStringLiteral("TfSetRS"), Modal<TfSetRS>(ctx, parent)},
      {QStringLiteral("TfKronT"), Modal<TfKronT>(ctx, parent)},
      {QStringLiteral("TfWrRd_uVor"), [&ctx, parent](int mode) {
         QPointer<TfWrRd_uVor> w;
         shell::OpenModal(w, shell::FrontWindow(parent), ctx, mode);
       }},
      {QStringLiteral("TfSetQZM"), [&ctx, parent](int mode) { ShowSetQZMWindow(ctx, mode, shell::FrontWindow(parent)); }},
      {QStringLiteral("TfWrSIM_Ph"), Modal<TfWrSIM_Ph>(ctx, parent)},
      {QStringLiteral("TfCSD_GPRS"), Modal<TfCSD_GPRS>(ctx, parent)},
      {QStringLiteral("TfWrRd_CSD_GPRS"), [&ctx, parent](int mode) {
         QPointer<TfWrRd_CSD_GPRS> w;
         shell::OpenModal(w, shell::FrontWindow(parent), ctx, mode);
       }},
  };
}

}  // namespace

UvorWindows::UvorWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : FormOpenerScope(ctx, Openers(ctx, &owner)), ctx_(ctx) {
  // "TfUVOR" by name reaches the main window's ShowUVOR, which opens it here.
  ctx.Part<shell::MainHooks>().ShowUVOR = [open = Modal<TfUVOR>(ctx, &owner)] { open(0); };
}

// The hook holds ctx and the owner's pointer; clearing it prevents a call after they are gone.
UvorWindows::~UvorWindows() { ctx_.Part<shell::MainHooks>().ShowUVOR = nullptr; }

}  // namespace devices
