#pragma once
#include "database/write_request.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"

namespace testsupport {

// The recorder of windows and messages that also runs the database write window the way the
// program's window does: its three steps, once it is asked for. The user links the database.
class WriteRunningUi : public shell::RecordingUiPort {
 public:
  explicit WriteRunningUi(shell::AppContext& ctx) : ctx_(ctx) {}
  void OpenWindow(const QString& name, int mode) override {
    RecordingUiPort::OpenWindow(name, mode);
    if (name == QStringLiteral("TWaitWr_BD")) ctx_.Defer([this] { database::RunWaitWrBD(ctx_); });
  }

 private:
  shell::AppContext& ctx_;
};

}  // namespace testsupport
