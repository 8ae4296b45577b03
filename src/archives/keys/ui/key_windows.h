#pragma once
#include <QDialog>
#include <QTimer>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;

namespace shell {
class AppContext;
}

namespace archives {

// The parallel key's test window "Тест ДРН-1 ".
class TFlash : public QDialog {
  Q_OBJECT
 public:
  TFlash(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override;

 private:
  void Refresh();
  shell::AppContext& ctx_;
  QProgressBar* Gauge1;
  QLabel *StaticText1, *StaticText2, *StaticText3;
  QSpinBox* SpinEdit1;
  QPushButton *BitBtn1, *BitBtn2;
  QTimer Timer1, refresh_;
};

// The parallel key's archive reading "ЧТЕНИЕ ЧЕРЕЗ LPT": runs once it is shown, then closes.
class TZag_Lpt : public QDialog {
  Q_OBJECT
 public:
  TZag_Lpt(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void done(int r) override;

 private:
  shell::AppContext& ctx_;
  QProgressBar* Gauge1;
  QWidget* Panel2;
  QTimer Timer_InitTimer, refresh_;
};

// The serial key's window "ДРН-1-16".
class TDRN_8_16 : public QDialog {
  Q_OBJECT
 public:
  TDRN_8_16(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int r) override;

 private:
  void Refresh();
  shell::AppContext& ctx_;
  QLineEdit* LabeledEdit1;
  QSpinBox *SpinEdit1, *SpinEdit2;
  std::array<QPushButton*, 16> zoneButtons_{};
  std::array<QLabel*, 16> zoneTexts_{}, zoneNumbers_{};
  std::array<QCheckBox*, 9> errBoxes_{};
  QWidget* errGroup_;
  QLabel* Panel5;
  QWidget* Panel6;
  QProgressBar* Gauge1;
  QAction *DRN_sost, *DRN_Rd, *DRN_Test, *DRN_Clear;
  QTimer Timer1, Timer7, refresh_;
};

// Opens a key window by its class name ("TFlash", "TZag_Lpt", "TDRN_8_16") modally;
// false for other names.
bool OpenKeyWindow(shell::AppContext& ctx, const QString& name, QWidget* owner);

}  // namespace archives
