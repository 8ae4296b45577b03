#pragma once
#include <QDialog>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace shell {
class AppContext;
}

namespace dbreports {

// The line style window TfSet_Gr: solid lines of a width or dash patterns, black-and-white,
// and the two grids. Its start shows Current\GrStyle.000; closing it keeps the choice there.
// Esc released on the window, its buttons or the grid boxes closes it; "Цвет" opens the
// colour window.
class TfSet_Gr : public QDialog {
  Q_OBJECT
 public:
  explicit TfSet_Gr(shell::AppContext& ctx, QWidget* parent = nullptr);

  QRadioButton* rbSolid;
  QRadioButton* rbStyleGr;
  QCheckBox* chBlack;
  QWidget* pHeigLine;
  QSpinBox* spHeigLine;
  QCheckBox* chVertic;
  QCheckBox* chHoriz;
  QPushButton* BitBtn_Color;
  QPushButton* BitBtn_Exit;

  void done(int result) override;

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void tInitTimer();
  shell::AppContext& ctx_;
  bool saved_ = false;
};

}  // namespace dbreports
