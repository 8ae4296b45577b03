#pragma once
#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

namespace shell {
class AppContext;
}

namespace dbreports {

// The snapshot window TfSaveG: the JPEG quality of the chart picture, "Сохранить" asks for the
// file and has the chart window take the picture, "Отмена" closes. Its start shows the
// current quality; Enter released on the spin saves, Esc closes.
class TfSaveG : public QDialog {
  Q_OBJECT
 public:
  explicit TfSaveG(shell::AppContext& ctx, QWidget* parent = nullptr);

  QLabel* Label2;
  QLabel* Label1;
  QSpinBox* SpinEdit_Compr;
  QPushButton* BitBtn_Yes;
  QPushButton* BitBtn_No;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Timer_InitTimer();
  void SaveChartJpgClick();
  shell::AppContext& ctx_;
};

}  // namespace dbreports
