#pragma once
#include <QMainWindow>

namespace shell {
class AppContext;

// The main window TMenuCorr.
class TMenuCorr : public QMainWindow {
  Q_OBJECT
 public:
  explicit TMenuCorr(AppContext& ctx, QWidget* parent = nullptr);

 private:
  AppContext& ctx_;
};

}  // namespace shell
