#pragma once
#include <QDialog>
#include <QTimer>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace shell {
class AppContext;
}

namespace archives {

// The reading window TRdWrCor: a view of the reading run. It shows the run's title, gauge
// and button states, passes the buttons and the keys of "ЧИТАТЬ ДО ПУСТОЙ СТРОКИ" to the
// run, and closes when the run closes it.
class TRdWrCor : public QDialog {
  Q_OBJECT
 public:
  explicit TRdWrCor(shell::AppContext& ctx, QWidget* parent = nullptr);

  // Shows what the run holds now; closes the window once the run has closed it.
  void Refresh();
  void done(int result) override;
  // Escape goes to the run, which closes the window itself.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::AppContext& ctx_;
  QLabel* Label2_ = nullptr;
  QProgressBar* Gauge1_ = nullptr;
  QPushButton *SpeedButton1_ = nullptr, *SpeedButton2_ = nullptr, *SpeedButton3_ = nullptr;
  QCheckBox* CheckBox1_ = nullptr;
  QTimer view_;
  bool closing_ = false;
};

}  // namespace archives
