#pragma once
#include <QDialog>

class QProgressBar;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace reports {

// The progress window of a report run, a view of WaitPrRecord: the wait caption, the stop
// hint, the gauge and the stop button. F10 and Space go to the core; the core's TimerClose
// closes it, a person cannot.
class TWaitPr : public QDialog {
  Q_OBJECT
 public:
  explicit TWaitPr(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TWaitPr() override;

  void reject() override {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowGauge();
  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QProgressBar* Gauge_StepPrn;
};

}  // namespace reports
