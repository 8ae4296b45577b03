#include "tm_windows.h"

#include "cur_met_window.h"
#include "devices/telemetry/tm_hooks.h"
#include "devices/telemetry/up_tap_window.h"
#include "shell/hooks.h"
#include "sensor_state_window.h"
#include "valve_window.h"
#include "win_rd_window.h"
#include "wr_auto_window.h"

namespace devices {
namespace {

QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx) {
  auto& h = ctx.Part<TmHooks>();
  return {{QStringLiteral("TfCurMet_TM"), [&h](int) { shell::Call(h.ShowCurMet_TM); }},
          {QStringLiteral("TfUpTap"), [&ctx](int mode) { ShowUpTap(ctx, mode); }},
          {QStringLiteral("TfSostVTM"), [&h](int) { shell::Call(h.ShowSostVTM); }}};
}

}  // namespace

TmWindows::TmWindows(shell::AppContext& ctx, QWidget* owner) : FormOpenerScope(ctx, Openers(ctx)), ctx_(ctx) {
  auto& h = ctx.Part<TmHooks>();
  h.ShowCurMet_TM = [this, owner] { shell::OpenModal(curMet_, shell::FrontWindow(owner), ctx_); };
  h.CloseCurMet_TM = [this] {
    if (curMet_) curMet_->accept();
  };
  h.ShowUpTap = [this, owner] { shell::OpenModal(upTap_, shell::FrontWindow(owner), ctx_); };
  h.CloseUpTap = [this] {
    if (upTap_) upTap_->accept();
  };
  h.ShowSostVTM = [&ctx, owner] {
    QPointer<TfSostVTM> w;
    shell::OpenModal(w, shell::FrontWindow(owner), ctx);
  };
  h.ShowWrAutoGRS = [&ctx, owner](int) {
    QPointer<TfWrAutoGRS> w;
    shell::OpenModal(w, shell::FrontWindow(owner), ctx);
  };
  h.ShowWinRd_TM = [&ctx, owner] {
    QPointer<TfWinRd_TM> w;
    shell::OpenModal(w, shell::FrontWindow(owner), ctx);
  };
}

TmWindows::~TmWindows() { ctx_.Part<TmHooks>() = TmHooks{}; }

}  // namespace devices
