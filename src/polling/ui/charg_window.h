#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QListView;
class QSplitter;
class QTableView;
class QTextEdit;
class QTimer;
class QToolButton;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace polling {

// The polling console, a view of ChargRecord: the tool bar on top; the search panel, the
// device list and the group panel with the schedule on the left; the status area and the two
// logs on the right. It lives from start-up to exit and is shown modally by ShowChargBD.
class TfChargBD : public QDialog {
  Q_OBJECT
 public:
  explicit TfChargBD(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildToolBar();
  QWidget* BuildDevicePanel();
  QWidget* BuildGroupPanel();
  QWidget* BuildStatusPanel();
  QWidget* BuildLogs();
  void ShowHints();
  void ShowLookPanel();
  void ShowStateColour();

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QListView* devices_ = nullptr;
  QListView* groups_ = nullptr;
  QTableView* schedule_ = nullptr;
  QWidget* lookPanel_ = nullptr;
  QWidget* lookFields_ = nullptr;
  QSplitter* splitterCh_ = nullptr;
  QSplitter* splitterQ_ = nullptr;
  QLineEdit* stateEdit_ = nullptr;
  QLabel* clock_ = nullptr;
  QTimer* clockTimer_ = nullptr;
  bool pressedChecked_ = false;
  int pressedRow_ = -1;
};

// Shows the console modally (`ShowChargBD`): ConsoleOpenFlag is set while it is shown.
void ShowChargBDWindow(shell::AppContext& ctx, TfChargBD& window);

}  // namespace polling
