#pragma once
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui_port.h"

namespace testsupport {

// Records messages and window requests, and opens the requested windows through the main
// window's form openers, as the program's message-box port does.
struct OpeningUi : shell::RecordingUiPort {
  explicit OpeningUi(shell::AppContext& c) : ctx(c) {}
  void OpenWindow(const QString& name, int mode) override {
    RecordingUiPort::OpenWindow(name, mode);
    if (const auto open = ctx.Part<shell::MainHooks>().FormOpeners.value(name)) open(mode);
  }
  shell::AppContext& ctx;
};

}  // namespace testsupport
