/*
 * Starts the program: it takes the single-instance lock, gives the context its user interface,
 * registers the subsystems, prepares the data folders, then builds the long-lived windows behind a
 * splash and enters the event loop. The windows are declared after the context and the application
 * object, so they are destroyed before both.
 */
#include <QApplication>
#include <memory>

#include "app/program.h"
#include "platform/single_instance.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_form.h"
#include "shell/ui/widget_ui_port.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  shell::AppContext ctx(shell::ProgPaths::FromEnvironment());

  // The named mutex "uVor": a second copy ends at once, before it shows anything.
  platform::SingleInstance instance;
  if (!instance.Acquire(ctx.Paths().DirProg(), QStringLiteral("uVor"))) return 0;

  auto ui = std::make_unique<shell::WidgetUiPort>();
  // Taken before the move below leaves ui null; SetOpener still needs the object once the windows
  // exist.
  shell::WidgetUiPort& uiPort = *ui;
  uiPort.SetTitle([&ctx] { return ctx.shell.AppTitle; });
  ctx.SetUi(std::move(ui));
  app::RegisterProgram(ctx);
  shell::EnsureDataFolders(ctx);
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));

  auto splash = std::make_unique<shell::TSplashForm>(ctx);
  splash->show();
  // The event loop does not run until exec(), so the splash is drawn by hand here, or it could
  // stay blank while the windows are built.
  splash->repaint();
  QApplication::processEvents();

  // The long-lived windows, in the program's order.
  app::ProgramWindows windows(ctx);
  shell::TMenuCorr& menuCorr = windows.MenuCorr();
  // Set only now because the opener needs the menu window; it holds a reference to it, valid while
  // windows lives.
  uiPort.SetOpener([&menuCorr](const QString& name, int mode) { menuCorr.OpenByName(name, mode); });

  splash.reset();
  menuCorr.show();
  return app.exec();
}
