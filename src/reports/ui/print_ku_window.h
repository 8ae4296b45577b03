#pragma once
#include <QDialog>
#include <QTimer>

class QGroupBox;
class QMenuBar;
class QPlainTextEdit;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace reports {

// The report window, a view of PrintKuRecord: the menu, the option panel, the database panel
// and the preview RichEdit1. The database view's positions and widths (PrintKuRecord::Geom)
// place "БД" and "Кратк.НШС" on their own line under the options and size Panel_DateTime,
// whose time pickers lie beyond its narrow width.
class TPrint_ku : public QDialog {
  Q_OBJECT
 public:
  explicit TPrint_ku(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer_Init, Timer1, tProtGr;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMenuBar* BuildMenu();
  QWidget* BuildOptions();
  QWidget* BuildDbPanel();
  QWidget* BuildPeriodPanel(QWidget* parent);
  QWidget* BuildMovingChecks(QWidget* parent);
  QGroupBox* RadioBox(const QList<int>& ids, QWidget* parent, int panel = -1);
  void ApplyGeometry();
  void BindDate(QWidget* edit, int id, bool time);
  void FollowTimer(QTimer& timer, int id);

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QPlainTextEdit* RichEdit1 = nullptr;
  QWidget* CheckBox_PrintBD = nullptr;
  QWidget* CheckBox_ShortAl = nullptr;
  QWidget* Panel_DateTime = nullptr;
  bool closed_ = false;
};

}  // namespace reports
