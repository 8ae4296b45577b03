#pragma once
#include <QDialog>

#include "shell/ui/form_opener.h"

class QLabel;

namespace shell {
class AppContext;
class TMenuCorr;
}  // namespace shell

namespace polling {

// The stop window TfStopQ ("Стоп опрос"): the panel text and the polling mode being stopped;
// the stop's timers run in the core and close it when the poll has ended. It cannot be
// closed by hand.
class TfStopQ : public QDialog {
  Q_OBJECT
 public:
  explicit TfStopQ(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TfStopQ() override;

  void reject() override {}

 private:
  void ShowMode();
  shell::AppContext& ctx_;
  QLabel* Label_Reg;
};

// TfStopQ opened by name through the main window's form openers while this object lives.
class PollStopWindows : public shell::FormOpenerScope {
 public:
  PollStopWindows(shell::AppContext& ctx, shell::TMenuCorr& owner);
};

}  // namespace polling
