/*
 * Maps window class names to functions that open them modally, and fills the ShowTavoTM_C hook for
 * as long as an XmcWindows object lives.
 */
#include "xmc_windows.h"

#include <QPointer>

#include "devices/xmc/tavo_tmc_main.h"
#include "params/correct_hooks.h"
#include "ppar_xmc_window.h"
#include "rd_arc_xm_window.h"
#include "shell/ui/main_window.h"
#include "sost_xmc_window.h"
#include "step_tavo_m_window.h"
#include "tavo_tmc_window.h"

namespace devices {
namespace {

template <class W>
std::function<void(int)> Modal(shell::AppContext& ctx, QWidget* parent) {
  // FrontWindow is asked at each opening, not when the table is built, so the owner is the window
  // in front at that moment. The integer argument is ignored.
  return [&ctx, parent](int) {
    QPointer<W> w;
    shell::OpenModal(w, shell::FrontWindow(parent), ctx);
  };
}

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx, QWidget* parent) {
  return {{QStringLiteral("TfStepTavoM"), [&ctx, parent](int) { ShowStepTavoM(ctx, shell::FrontWindow(parent)); }},
          {QStringLiteral("TfRdArcXM"), Modal<TfRdArcXM>(ctx, parent)},
          {QStringLiteral("TfTavoTM_C"), Modal<TfTavoTM_C>(ctx, parent)},
          {QStringLiteral("TfPPar_XMC"), Modal<TfPPar_XMC>(ctx, parent)},
          {QStringLiteral("TfSost_XMC"), Modal<TfSost_XMC>(ctx, parent)}};
}

}  // namespace

XmcWindows::XmcWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : FormOpenerScope(ctx, Openers(ctx, &owner)), ctx_(ctx) {
  ctx.Part<params::CorrectHooks>().ShowTavoTM_C = [&ctx] { ShowTavoTM_C(ctx); };
}

// Empties the hook so that it cannot be called once this object, and with it the set of openers,
// is gone.
XmcWindows::~XmcWindows() { ctx_.Part<params::CorrectHooks>().ShowTavoTM_C = nullptr; }

}  // namespace devices
