#include <QApplication>

#include "shell/app_context.h"
#include "shell/ui/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  shell::AppContext ctx(shell::ProgPaths::FromEnvironment());
  shell::TMenuCorr mainWindow(ctx);
  mainWindow.show();
  return app.exec();
}
