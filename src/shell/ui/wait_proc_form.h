#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;

namespace shell {
class AppContext;

// The wait window of the group protocols: finishes the report under construction, then closes.
class TfWaitProc : public QDialog {
  Q_OBJECT
 public:
  explicit TfWaitProc(AppContext& ctx, QWidget* parent = nullptr);

  QLabel* Panel1 = nullptr;
  QTimer tStartProc;
  QTimer tStop;

 private:
  void tStartProcTimer();
  AppContext& ctx_;
};

}  // namespace shell
