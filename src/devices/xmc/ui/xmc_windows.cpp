#include "xmc_windows.h"

#include <QPointer>

#include "rd_arc_xm_window.h"
#include "shell/ui/main_window.h"
#include "step_tavo_m_window.h"

namespace devices {
namespace {

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx, QWidget* parent) {
  return {{QStringLiteral("TfStepTavoM"), [&ctx, parent](int) { ShowStepTavoM(ctx, shell::FrontWindow(parent)); }},
          {QStringLiteral("TfRdArcXM"), [&ctx, parent](int) {
             QPointer<TfRdArcXM> w;
             shell::OpenModal(w, shell::FrontWindow(parent), ctx);
           }}};
}

}  // namespace

XmcWindows::XmcWindows(shell::AppContext& ctx, shell::TMenuCorr& owner) : FormOpenerScope(ctx, Openers(ctx, &owner)) {}

}  // namespace devices
