#pragma once
#include "shell/ui/form_opener.h"

namespace shell {
class TMenuCorr;
}

namespace devices {

// The sensor-bus controller's windows opened by class name through the main window's form
// openers, modally: the engine window TfStepTavoM, the archive-reading window TfRdArcXM, the
// work window TfTavoTM_C (also the parameters window's edition-9 slot), the parameter-set
// window TfPPar_XMC and the state-bit list TfSost_XMC.
class XmcWindows : public shell::FormOpenerScope {
 public:
  XmcWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~XmcWindows();

 private:
  shell::AppContext& ctx_;
};

}  // namespace devices
