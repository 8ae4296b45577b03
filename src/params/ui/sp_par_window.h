#pragma once
#include <QDialog>
#include <QTimer>
#include <memory>

class QLabel;
class QProgressBar;
class QToolButton;

namespace shell {
class AppContext;
}

namespace params {
class SpParModbus;

// The single-parameter window TWrRd_SpP: the progress of one parameter read or write. On
// the classic line it closes 400 ms after CloseWrRdSpP; on a Modbus corrector it runs the
// request and its timers. F10, Space or "Останов" ask and stop.
class TWrRd_SpP : public QDialog {
  Q_OBJECT
 public:
  explicit TWrRd_SpP(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TWrRd_SpP() override;

  QTimer tInit, tStep;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  void Init();
  void AskStop();
  shell::AppContext& ctx_;
  std::unique_ptr<SpParModbus> modbus_;
  QLabel* Label1;
  QLabel* Label2;
  QProgressBar* prStepWrRd;
  QToolButton* sbExit;
};

}  // namespace params
