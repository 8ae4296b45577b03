#include "plh_windows.h"

#include <QPointer>

#include "hhs_plh_window.h"
#include "shell/ui/main_window.h"

namespace devices {
namespace {

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx, QWidget* parent) {
  return {{QStringLiteral("TfHhs_PLH"), [&ctx, parent](int) {
             QPointer<TfHhs_PLH> w;
             shell::OpenModal(w, shell::FrontWindow(parent), ctx);
           }}};
}

}  // namespace

PlhWindows::PlhWindows(shell::AppContext& ctx, shell::TMenuCorr& owner) : FormOpenerScope(ctx, Openers(ctx, &owner)) {}

}  // namespace devices
