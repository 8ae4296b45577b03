#include "main_window.h"

#include "shell/app_context.h"

namespace shell {

TMenuCorr::TMenuCorr(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx) {
  setObjectName("TMenuCorr");
  setWindowTitle(QStringLiteral("ПО uVor\""));
  resize(800, 600);
}

}  // namespace shell
