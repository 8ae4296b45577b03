#pragma once
#include <memory>

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace polling {

class TfChargBD;

// The windows of the group polling: the polling console TfChargBD, which lives as long as this
// object and is shown by ShowChargBD; opened by class name through the main window's form
// openers: the group configurator TfRadSil, the journal window TfJoin, the group menu
// TfSelRegG, the corrector menu TfSelRegC and the group list TfListGr, modally, each with
// its mode; the modem windows TModC and TfTesMod and the directory editor TEditorAdrM for
// the parameters and exchange windows.
class PollingWindows {
 public:
  PollingWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~PollingWindows();

 private:
  shell::AppContext& ctx_;
  std::unique_ptr<TfChargBD> console_;
};

}  // namespace polling
