#pragma once

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace devices {

// The sensor-bus controller's windows opened by class name through the main window's form
// openers, modally: the engine window TfStepTavoM and the archive-reading window TfRdArcXM.
class XmcWindows {
 public:
  XmcWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~XmcWindows();
  XmcWindows(const XmcWindows&) = delete;
  XmcWindows& operator=(const XmcWindows&) = delete;

 private:
  shell::AppContext& ctx_;
};

}  // namespace devices
