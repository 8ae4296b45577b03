#include "uvor_windows.h"

#include "set_qzm_window.h"
#include "shell/ui/main_window.h"

namespace devices {

UvorWindows::UvorWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : FormOpenerScope(ctx, {{QStringLiteral("TfSetQZM"), [&ctx, parent = static_cast<QWidget*>(&owner)](int mode) {
                               ShowSetQZMWindow(ctx, mode, shell::FrontWindow(parent));
                             }}}) {}

}  // namespace devices
