#pragma once
#include <QPointer>

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace archives {
class TInReadCor;

// The reading windows of the classic link, opened by class name through the main window's
// form openers: the port set-up TfInitPort, the version check TfVersRS and the reading
// window TRdWrCor and the memory-key windows TFlash, TZag_Lpt and TDRN_8_16 modally on
// demand, the read-all options TInReadCor long-lived.
class ArchiveWindows {
 public:
  ArchiveWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
  ~ArchiveWindows();

 private:
  shell::AppContext& ctx_;
  QPointer<TInReadCor> readOptions_;
};

}  // namespace archives
