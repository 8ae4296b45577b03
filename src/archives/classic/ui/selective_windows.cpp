/*
 * Registers openers for two dialogs under their class names and directs the alarm signal to the
 * main window and the system beep, for as long as a SelectiveWindows object exists.
 */
#include "selective_windows.h"

#include <QApplication>

#include "archives/classic/alarm_signal.h"
#include "archives/classic/ui/hhs_cr_window.h"
#include "archives/classic/ui/selec_rd_window.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/main_window.h"

namespace archives {

namespace {
const QString kSelecRd = QStringLiteral("TSelecRd");
const QString kHhs_cr = QStringLiteral("THhs_cr");
}  // namespace

// The lambdas keep ctx and owner without owning them, so this object must be destroyed before
// either of them goes.
SelectiveWindows::SelectiveWindows(shell::AppContext& ctx, shell::TMenuCorr& owner) : ctx_(ctx) {
  auto& openers = ctx.Part<shell::MainHooks>().FormOpeners;
  QWidget* parent = &owner;
  openers.insert(kSelecRd, [&ctx, parent](int) { ShowSelecRd(ctx, parent); });
  openers.insert(kHhs_cr, [&ctx, parent](int) { ShowHhs_cr(ctx, parent); });
  AlarmHooks& alarm = ctx.Part<AlarmHooks>();
  alarm.SetMainBlink = [&owner](bool on) { owner.SetBlinking(on); };
  alarm.Beep = [] { QApplication::beep(); };
}

SelectiveWindows::~SelectiveWindows() {
  auto& openers = ctx_.Part<shell::MainHooks>().FormOpeners;
  openers.remove(kSelecRd);
  openers.remove(kHhs_cr);
  AlarmHooks& alarm = ctx_.Part<AlarmHooks>();
  // The hooks outlive this object, and a SetMainBlink left in place would still refer to owner.
  alarm.SetMainBlink = nullptr;
  alarm.Beep = nullptr;
}

}  // namespace archives
