#pragma once
#include <QDialog>
#include <QTimer>

class QLabel;

namespace shell {
class AppContext;

// The short wait window that hands the PDF of PdfPath to the desktop's viewer.
class TfWaitPDF : public QDialog {
  Q_OBJECT
 public:
  explicit TfWaitPDF(AppContext& ctx, QWidget* parent = nullptr);

  QLabel* Panel1 = nullptr;
  QTimer tInit;
  QTimer TimerClose;

 private:
  void tInitTimer();
  AppContext& ctx_;
};

}  // namespace shell
