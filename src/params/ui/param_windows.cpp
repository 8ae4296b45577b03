/*
 * Registers modal openers for the parameter dialogs under their class names, and points the slots
 * of the parameters window and the Modbus exchange at those names. A slot asks the shell to open a
 * window by name and builds no dialog itself. The destructor takes both kinds of entry out again,
 * so the context must outlive this object.
 */
#include "param_windows.h"


#include "address_window.h"
#include "cal_window.h"
#include "link/classic_link.h"
#include "params/correct_hooks.h"
#include "params/modbus_hooks.h"
#include "password_window.h"
#include "pr_par_window.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"
#include "sp_par_window.h"

namespace params {

namespace {

template <class W>
void Open(shell::AppContext& ctx, QWidget* owner) {
  QPointer<W> w;
  shell::OpenModal(w, shell::OwnerWindow(owner), ctx);
}

}  // namespace

// The destructor removes openers by this list, so it must hold each key the constructor inserts; a
// key left out would keep a lambda with a stale owner pointer.
const QStringList ParamWindows::kWindows = {"TWrRd_SpP", "TParolCr", "TAdrCr", "TfCal_G", "TfCalTwoP", "TfPrPar"};

ParamWindows::ParamWindows(shell::AppContext& ctx, QWidget& owner) : ctx_(ctx) {
  auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
  QWidget* parent = &owner;
  openers.insert("TWrRd_SpP", [&ctx, parent](int) { Open<TWrRd_SpP>(ctx, parent); });
  openers.insert("TParolCr", [&ctx, parent](int) { Open<TParolCr>(ctx, parent); });
  openers.insert("TAdrCr", [&ctx, parent](int) { Open<TAdrCr>(ctx, parent); });
  openers.insert("TfCal_G", [&ctx, parent](int) { Open<TfCal_G>(ctx, parent); });
  // This dialog takes no context, so it cannot go through Open, which passes ctx on.
  openers.insert("TfCalTwoP", [parent](int) {
    QPointer<TfCalTwoP> w;
    shell::OpenModal(w, shell::OwnerWindow(parent));
  });
  openers.insert("TfPrPar", [&ctx, parent](int) { Open<TfPrPar>(ctx, parent); });

  const auto opener = [&ctx](const char* window) {
    return [&ctx, name = QString::fromLatin1(window)] { ctx.ui().OpenWindow(name, 0); };
  };
  CorrectHooks& ch = ctx.Part<CorrectHooks>();
  ch.ShowAdrCr = opener("TAdrCr");
  ch.ShowParolCr = opener("TParolCr");
  ch.ShowPrPar = opener("TfPrPar");
  // The flag is set first because a modal dialog holds up OpenWindow until it closes.
  ctx.Part<ModbusHooks>().ShowWrRdSpP = [&ctx] {
    ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
    ctx.ui().OpenWindow(QStringLiteral("TWrRd_SpP"), 0);
  };
}

ParamWindows::~ParamWindows() {
  auto& openers = ctx_.Part<shell::MainHooks>().FormOpeners;
  for (const QString& name : kWindows) openers.remove(name);
  CorrectHooks& ch = ctx_.Part<CorrectHooks>();
  ch.ShowAdrCr = nullptr;
  ch.ShowParolCr = nullptr;
  ch.ShowPrPar = nullptr;
  ctx_.Part<ModbusHooks>().ShowWrRdSpP = nullptr;
}

}  // namespace params
