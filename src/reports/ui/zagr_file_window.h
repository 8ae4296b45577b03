#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;
class QProgressBar;

namespace shell {
class AppContext;
}

namespace reports {

// The report file window: the file named in its label is loaded or saved once the window
// shows, the gauge following the records; then the window closes.
class TZagrFile : public QDialog {
  Q_OBJECT
 public:
  explicit TZagrFile(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer_Init, Timer_Start, Timer_Close;

 private:
  void ShowGauge();

  shell::AppContext& ctx_;
  QLabel* Label1_;
  QProgressBar* Gauge1_;
};

// The folder window "Обзор папок протоколов": the menu item ФАЙЛЫ "*.xls" lists the Excel
// folder of the program, ВЫХОД closes.
class TViewDir : public QDialog {
  Q_OBJECT
 public:
  explicit TViewDir(shell::AppContext& ctx, QWidget* parent = nullptr);

 private:
  void ShowExcelFolder();

  shell::AppContext& ctx_;
};

}  // namespace reports
