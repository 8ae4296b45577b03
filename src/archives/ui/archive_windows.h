#pragma once
#include <QPointer>
#include <QString>

class QWidget;

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace archives {

class TSelecRd;
class THhs_cr;

// The instances of the subsystem's windows while they are open (null once released).
struct ArchiveWindows {
  QPointer<TSelecRd> SelecRd;
  QPointer<THhs_cr> Hhs_cr;
};

// Opens "TSelecRd" or "THhs_cr" requested by name; false for any other name.
bool OpenArchiveWindow(shell::AppContext& ctx, const QString& name, QWidget* owner);

// The alarm signal's blinking goes to the main window, its fallback sound to the system beep.
void BindAlarmSignal(shell::AppContext& ctx, shell::TMenuCorr& mainWindow);

}  // namespace archives
