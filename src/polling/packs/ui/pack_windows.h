#pragma once
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace shell {
class AppContext;
}

namespace polling {

// The pack window: one corrector's pack written (mode 0) or read (mode 1), a step per tick of
// Timer_StepPack; F10, Space or the exit button after "Остановить?" stop it.
class TfWR_fBD : public QDialog {
  Q_OBJECT
 public:
  TfWR_fBD(shell::AppContext& ctx, quint8 mode, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QProgressBar* Gauge1 = nullptr;
  QLabel* Label_Hint = nullptr;
  QPushButton* BitBtn_Exit = nullptr;
  QTimer* Timer_StepPack = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Step();
  shell::AppContext& ctx_;
  quint8 mode_;
};

// The synchronisation window: the folders, the gauge and "Стоп"; runs once it is shown and
// starts the countdowns when it closes.
class TfDirSynch : public QDialog {
  Q_OBJECT
 public:
  explicit TfDirSynch(shell::AppContext& ctx, QWidget* parent = nullptr);

  QLabel* StaticText_Synch = nullptr;
  QLabel* StaticText_Work = nullptr;
  QProgressBar* CGauge1 = nullptr;
  QPushButton* BitBtn_Stop = nullptr;

 private:
  void Run();
  shell::AppContext& ctx_;
};

// TfWR_fBD as a form opener, ShowDirSynch as the shell's slot.
void RegisterPackWindows(shell::AppContext& ctx);

}  // namespace polling
