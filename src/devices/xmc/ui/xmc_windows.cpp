#include "xmc_windows.h"

#include <QPointer>

#include "rd_arc_xm_window.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/main_window.h"
#include "step_tavo_m_window.h"

namespace devices {
namespace {

const QString kStepTavoM = QStringLiteral("TfStepTavoM");
const QString kRdArcXM = QStringLiteral("TfRdArcXM");

}  // namespace

XmcWindows::XmcWindows(shell::AppContext& ctx, shell::TMenuCorr& owner) : ctx_(ctx) {
  auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
  QWidget* parent = &owner;
  openers.insert(kStepTavoM, [&ctx, parent](int) { ShowStepTavoM(ctx, shell::FrontWindow(parent)); });
  openers.insert(kRdArcXM, [&ctx, parent](int) {
    QPointer<TfRdArcXM> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  });
}

XmcWindows::~XmcWindows() {
  auto& openers = ctx_.Part<shell::MainHooks>().FormOpeners;
  openers.remove(kStepTavoM);
  openers.remove(kRdArcXM);
}

}  // namespace devices
