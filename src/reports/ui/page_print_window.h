#pragma once
#include <QDialog>
#include <QTimer>

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace reports {

// The page set-up window, a view of PagePrintRecord: the font with its change button, the
// three margins, the source of the report totals and the menu ДА / ОТМЕНА.
class TPagePrint : public QDialog {
  Q_OBJECT
 public:
  explicit TPagePrint(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ChangeFont();

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
};

}  // namespace reports
