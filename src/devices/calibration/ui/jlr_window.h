#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace devices {

class TGraphPluk;

// The modal JLR calibration window "Коэффициенты калибровки": the access check, the two
// grids of the 14 points, the correction chart and the menu commands. Shows JlrRecord.
class TfJLR : public QDialog {
  Q_OBJECT
 public:
  TfJLR(shell::AppContext& ctx, QWidget* parent = nullptr);
  TGraphPluk& Chart() { return *chart_; }

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SyncChart();
  shell::AppContext& ctx_;
  TGraphPluk* chart_;
  bool closed_ = false;
};

}  // namespace devices
