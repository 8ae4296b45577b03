/*
 * Connects the telemetry core with its windows. The constructor fills the hooks with functions
 * that open or close the dialogs, and the opener table lets the same windows be opened by class
 * name. Most openers go through a hook, so both routes end in the same OpenModal call. The
 * destructor takes the hooks away again.
 */
#include "tm_windows.h"

#include "archives/paged/exchange_window_hooks.h"
#include "cur_met_window.h"
#include "devices/telemetry/par_tm.h"
#include "devices/telemetry/tm_editor_state.h"
#include "devices/telemetry/tm_hooks.h"
#include "devices/telemetry/tm_record.h"
#include "devices/telemetry/tm_start.h"
#include "par_tm_window.h"
#include "tm_window.h"
#include "devices/telemetry/up_tap_window.h"
#include "shell/hooks.h"
#include "sensor_state_window.h"
#include "valve_window.h"
#include "win_rd_window.h"
#include "wr_auto_window.h"

namespace devices {
namespace {

constexpr int kEditMs = 50;   // tEdit of the editor
constexpr int kStartMs = 100;  // tInit of the editor

// The hooks are looked up when an opener runs, not when the table is made: the base class gets
// this table before the constructor body has filled them. TfUpTap goes through ShowUpTap, which
// stores the mode first.
QHash<QString, std::function<void(int)>> Openers(shell::AppContext& ctx) {
  auto& h = ctx.Part<TmHooks>();
  return {{QStringLiteral("TfCurMet_TM"), [&h](int) { shell::Call(h.ShowCurMet_TM); }},
          {QStringLiteral("TfUpTap"), [&ctx](int mode) { ShowUpTap(ctx, mode); }},
          {QStringLiteral("TfSostVTM"), [&h](int) { shell::Call(h.ShowSostVTM); }},
          {QStringLiteral("TfTM"), [&ctx](int) { shell::Call(ctx.Part<archives::ExchWindowHooks>().ShowTM); }},
          {QStringLiteral("TfPar_TM"), [&h](int mode) { shell::Call(h.ShowPar_TM, mode); }}};
}

}  // namespace

TmWindows::TmWindows(shell::AppContext& ctx, QWidget* owner) : FormOpenerScope(ctx, Openers(ctx)), ctx_(ctx) {
  auto& h = ctx.Part<TmHooks>();
  // curMet_ and upTap_ are members because the close hooks have to reach the open window; windows
  // without such a hook use a local pointer.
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
  ctx.Part<archives::ExchWindowHooks>().ShowTM = [this, owner] {
    shell::OpenModal(editor_, shell::FrontWindow(owner), ctx_);
  };
  h.ShowPar_TM = [&ctx, owner](int mode) {
    QPointer<TfPar_TM> w;
    shell::OpenModal(w, shell::FrontWindow(owner), ctx, mode);
  };
  const auto whileOpen = [&ctx](auto step, int ms) {
    ctx.Defer([&ctx, step] {
      // Tested when the delay ends, not when the step is requested, so a step is dropped if the
      // editor was closed meanwhile.
      if (ctx.Part<TmEditorState>().TmFormOpen == 1) step(ctx, ctx.Part<TmRecord>());
    }, ms);
  };
  h.StartEditTM = [whileOpen] { whileOpen(ApplyEditedRow, kEditMs); };
  h.RestartTM = [whileOpen] { whileOpen(StartTm, kStartMs); };
}

// The hooks capture this object, so none may stay behind. TmHooks is reset as a whole, but in
// ExchWindowHooks only ShowTM was set here, so the rest is left alone.
TmWindows::~TmWindows() {
  ctx_.Part<TmHooks>() = TmHooks{};
  ctx_.Part<archives::ExchWindowHooks>().ShowTM = nullptr;
}

}  // namespace devices
