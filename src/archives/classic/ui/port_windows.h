#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;

namespace shell {
class AppContext;
}

namespace archives {

// TfInitPort "ИНИНИЦИАЛИЗАЦИЯ ПОРТА": names the corrector address, the port and the speed
// being set up and closes itself 250 ms later; the set-up runs when it has closed.
class TfInitPort : public QDialog {
  Q_OBJECT
 public:
  explicit TfInitPort(shell::AppContext& ctx, QWidget* parent = nullptr);

 private:
  QTimer Timer_RS;
};

// TfVersRS: its step timer runs the version check one step per tick while it shows; F10,
// Space or "Останов" (confirmed) stop it, and it closes when the check is done.
class TfVersRS : public QDialog {
  Q_OBJECT
 public:
  explicit TfVersRS(shell::AppContext& ctx, QWidget* parent = nullptr);
  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Stop();
  void Step();
  shell::AppContext& ctx_;
  QTimer Timer_stepVersRS;
};

}  // namespace archives
