#pragma once
#include <QPointer>

#include "shell/ui/form_opener.h"

namespace devices {

class TfCurMet_TM;
class TfTM;
class TfUpTap;

// The telemetry module's windows, modal, opened by class name through the main window's form
// openers and by the core through its hooks: TfCurMet_TM, TfUpTap, TfSostVTM, the parameter
// editor TfTM (also the exchange window's tbTM) and its channel editor TfPar_TM. The core's
// close requests close the open window; the editor's deferred steps (tEdit, the restarted
// tInit) run only while it is open (TmFormOpen).
class TmWindows : public shell::FormOpenerScope {
 public:
  TmWindows(shell::AppContext& ctx, QWidget* owner);
  ~TmWindows();

 private:
  shell::AppContext& ctx_;
  QPointer<TfCurMet_TM> curMet_;
  QPointer<TfUpTap> upTap_;
  QPointer<TfTM> editor_;
};

}  // namespace devices
