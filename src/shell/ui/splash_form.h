#pragma once
#include <QTimer>
#include <QWidget>

class QLabel;

namespace shell {
class AppContext;

// The splash window shown while the long-lived windows are created.
class TSplashForm : public QWidget {
  Q_OBJECT
 public:
  explicit TSplashForm(AppContext& ctx, QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;  // "Loading..."
  QLabel* Label2 = nullptr;  // product caption, hidden
  QLabel* Image1 = nullptr;  // picture, hidden
  QTimer tInit;

 private:
  void tInitTimer();
  AppContext& ctx_;
};

}  // namespace shell
