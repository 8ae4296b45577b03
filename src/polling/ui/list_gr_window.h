#pragma once
#include <QDialog>
#include <QTimer>

class QTextEdit;

namespace shell {
class AppContext;
}

namespace polling {

// The group list window: the banner, the device lines of the selected group and the tool
// buttons save, poll, last record and exit; tInit builds the list.
class TfListGr : public QDialog {
  Q_OBJECT
 public:
  explicit TfListGr(shell::AppContext& ctx, QWidget* parent = nullptr);
  QTimer tInit;

 protected:
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeCaret();

  shell::AppContext& ctx_;
  QTextEdit* wListGr_;
};

}  // namespace polling
