#pragma once
#include <QPointer>

#include "shell/ui/form_opener.h"

namespace devices {

class TfCurMet_TM;
class TfUpTap;

// The telemetry module's windows, modal, opened by class name through the main window's form
// openers and by the core through its hooks: TfCurMet_TM, TfUpTap and TfSostVTM. The core's
// close requests close the open window.
class TmWindows : public shell::FormOpenerScope {
 public:
  TmWindows(shell::AppContext& ctx, QWidget* owner);
  ~TmWindows();

 private:
  shell::AppContext& ctx_;
  QPointer<TfCurMet_TM> curMet_;
  QPointer<TfUpTap> upTap_;
};

}  // namespace devices
