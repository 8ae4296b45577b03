#include "uvor_windows.h"

#include <QPointer>

#include "set_qzm_window.h"
#include "shell/ui/main_window.h"
#include "table_windows.h"

namespace devices {
namespace {

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx, QWidget* parent) {
  return {
      {QStringLiteral("TfSetQZM"), [&ctx, parent](int mode) { ShowSetQZMWindow(ctx, mode, shell::FrontWindow(parent)); }},
      {QStringLiteral("TfWrSIM_Ph"), [&ctx, parent](int) {
         QPointer<TfWrSIM_Ph> w;
         shell::OpenModal(w, shell::FrontWindow(parent), ctx);
       }},
      {QStringLiteral("TfCSD_GPRS"), [&ctx, parent](int) {
         QPointer<TfCSD_GPRS> w;
         shell::OpenModal(w, shell::FrontWindow(parent), ctx);
       }},
      {QStringLiteral("TfWrRd_CSD_GPRS"), [&ctx, parent](int mode) {
         QPointer<TfWrRd_CSD_GPRS> w;
         shell::OpenModal(w, shell::FrontWindow(parent), ctx, mode);
       }},
  };
}

}  // namespace

UvorWindows::UvorWindows(shell::AppContext& ctx, shell::TMenuCorr& owner) : FormOpenerScope(ctx, Openers(ctx, &owner)) {}

}  // namespace devices
