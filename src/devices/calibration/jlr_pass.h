#pragma once
#include <QString>

#include "link/link_timer.h"

namespace shell {
class AppContext;
}

namespace devices {

// The calibration password window TfPassJLR on the newer line: the typed password goes to
// the device as the level-4 password (id 54); once the device grants level 4 the window
// closes and the parameters window opens the JLR window. The password is not kept.
class JlrPass {
 public:
  explicit JlrPass(shell::AppContext& ctx);
  JlrPass(const JlrPass&) = delete;
  JlrPass& operator=(const JlrPass&) = delete;

  void Init();                       // tInit
  void Enter(const QString& typed);  // Enter in ePass
  void Close();                      // the window closes
  bool Granted() const { return granted_; }

  static constexpr int kContrPassMs = 100, kLevel = 4, kParamId = 54;
  devlink::LinkTimer tContrPass;
  std::function<void()> closeWindow;

 private:
  void ContrPass();
  shell::AppContext& ctx_;
  bool granted_ = false;
};

}  // namespace devices
