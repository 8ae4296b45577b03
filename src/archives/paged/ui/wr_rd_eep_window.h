#pragma once
#include <QDialog>

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace archives {

class WrRdEEpRun;

// The modal progress window of the paged-memory reads: banner, data set, gauge, page line,
// stop hint and button; F10 or Space stop the read.
class TfWrRdEEp : public QDialog {
  Q_OBJECT
 public:
  TfWrRdEEp(shell::AppContext& ctx, int mode, QWidget* parent = nullptr);
  WrRdEEpRun& Run() { return *run_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  WrRdEEpRun* run_;
  shell::RecordBinder* bind_;
  bool closed_ = false;
};

// ShowWrRdEEp: the mode stored, the window shown modally and released.
void ShowWrRdEEp(shell::AppContext& ctx, int mode, QWidget* owner);

}  // namespace archives
