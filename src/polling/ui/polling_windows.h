#pragma once

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace polling {

// The windows of the group polling opened by class name through the main window's form
// openers: the group configurator TfRadSil and the journal window TfJoin, modally, each with
// its mode; the modem windows TModC and TfTesMod and the directory editor TEditorAdrM for
// the parameters and exchange windows.
class PollingWindows {
 public:
  PollingWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~PollingWindows();

 private:
  shell::AppContext& ctx_;
};

}  // namespace polling
