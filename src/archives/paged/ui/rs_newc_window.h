#pragma once
#include <QDialog>
#include <QTimer>

class QTextEdit;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace archives {

struct LogLine;

// The exchange window of the paged-memory line, a view of RsNewCRecord: the device list on
// the left, the selection boxes, passwords, modem break time, last-poll grid and frame log
// on the right, the operation and tool buttons on top.
class TfRS_NewC : public QDialog {
  Q_OBJECT
 public:
  explicit TfRS_NewC(shell::AppContext& ctx, QWidget* parent = nullptr);
  ~TfRS_NewC() override;

  QTimer tInit;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void done(int result) override;

 private:
  QWidget* BuildTools();
  QWidget* BuildDevicePanel();
  QWidget* BuildWorkPanel();
  QWidget* BuildPasswords();
  void AddLogLine(const LogLine& line);
  void Button(int id, QWidget* parent, void (*action)(shell::AppContext&));
  bool eventFilter(QObject* watched, QEvent* event) override;

  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
  QTextEdit* RichEdit_Win = nullptr;
  bool closed_ = false;
};

// Opens the exchange window modally; returns when it has closed.
void ShowRS_NewC(shell::AppContext& ctx, QWidget* owner);

}  // namespace archives
