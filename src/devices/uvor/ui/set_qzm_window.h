#pragma once
#include <QDialog>

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace devices {

class SetQZMEngine;

// The small modal window of the uVor command engine ("ОПРОС"): the mode's text, a progress
// bar, the stop-key text. F10 or Space close it; the engine closes with it, and it hides
// (which ends its modal run) when the engine hands over to the window it starts.
class TfSetQZM : public QDialog {
  Q_OBJECT
 public:
  TfSetQZM(shell::AppContext& ctx, int mode, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  SetQZMEngine& engine_;
  shell::RecordBinder* bind_;
};

// The window opened modally with the mode; returns when it has closed or hidden itself.
void ShowSetQZMWindow(shell::AppContext& ctx, int mode, QWidget* owner);

}  // namespace devices
