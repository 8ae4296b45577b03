#pragma once
#include "polling/packs/cor_pack.h"
#include "polling/packs/group_pack_run.h"
#include "shell/app_context.h"
#include "shell/ui_port.h"

namespace pollingtest {

// A message recorder whose pack window TfWR_fBD runs its steps to the end at once and then
// closes, as the modal window does in the program.
class PackRunningUi : public shell::RecordingUiPort {
 public:
  explicit PackRunningUi(shell::AppContext& ctx) : ctx_(ctx) {}
  void OpenWindow(const QString& name, int mode) override {
    RecordingUiPort::OpenWindow(name, mode);
    if (name != QStringLiteral("TfWR_fBD")) return;
    polling::StartCorPack(ctx_, quint8(mode));
    for (int guard = 0; (mode == 0 ? polling::PackCorStep(ctx_) : polling::UnpackCorStep(ctx_)) && guard < 200; ++guard) {
    }
    polling::CorPackClosed(ctx_);
  }

 private:
  shell::AppContext& ctx_;
};

}  // namespace pollingtest
