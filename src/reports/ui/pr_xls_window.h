#pragma once
#include <QDialog>

class QProgressBar;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace reports {

// The Excel export window, a view of PrXlsRecord: the gauge, the six archive boxes and the
// buttons "Запись", "Стоп", "Выход". A saved workbook is opened on the desktop and the
// window closes.
class TPrXls : public QDialog {
  Q_OBJECT
 public:
  explicit TPrXls(shell::AppContext& ctx, QWidget* parent = nullptr);

 private:
  void Write();
  void ShowGauge();

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QProgressBar* Gauge1_;
};

}  // namespace reports
