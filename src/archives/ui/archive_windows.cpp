#include "archive_windows.h"

#include <QApplication>

#include "archives/alarm_signal.h"
#include "archives/ui/hhs_cr_window.h"
#include "archives/ui/selec_rd_window.h"
#include "shell/app_context.h"
#include "shell/ui/main_window.h"

namespace archives {

bool OpenArchiveWindow(shell::AppContext& ctx, const QString& name, QWidget* owner) {
  if (name == QLatin1String("TSelecRd")) ShowSelecRd(ctx, owner);
  else if (name == QLatin1String("THhs_cr")) ShowHhs_cr(ctx, owner);
  else return false;
  return true;
}

void BindAlarmSignal(shell::AppContext& ctx, shell::TMenuCorr& mainWindow) {
  AlarmHooks& hooks = ctx.Part<AlarmHooks>();
  hooks.SetMainBlink = [&mainWindow](bool on) { mainWindow.SetBlinking(on); };
  hooks.Beep = [] { QApplication::beep(); };
}

}  // namespace archives
