#include <QApplication>

#include "platform/shell_hooks.h"
#include "shell/app_context.h"
#include "shell/data_folders.h"
#include "shell/ui/main_window.h"
#include "shell/ui/screen_info.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  shell::AppContext ctx(shell::ProgPaths::FromEnvironment());
  platform::BindShellHooks(ctx);
  shell::BindScreenInfo(ctx);
  shell::EnsureDataFolders(ctx);
  shell::InstallDefaultFiles(ctx, QStringLiteral(":/defaults"));
  shell::TMenuCorr mainWindow(ctx);
  mainWindow.show();
  return app.exec();
}
