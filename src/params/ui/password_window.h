#pragma once
#include <QDialog>
#include <QTimer>
#include <array>

#include "params/access_levels.h"

class QLineEdit;
class QPushButton;

namespace shell {
class AppContext;
}

namespace params {

// The password window TParolCr: seven entry edits, seven change edits and the
// confirmation; Enter hands the typed text to the core, which sends it. Nothing typed is
// kept once the window closes.
class TParolCr : public QDialog {
  Q_OBJECT
 public:
  explicit TParolCr(shell::AppContext& ctx, QWidget* parent = nullptr);

  QTimer Timer1;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowFlags();
  shell::AppContext& ctx_;
  std::array<QLineEdit*, kRoles> entry_{}, change_{};
  std::array<QString, kRoles> captions_;
  QLineEdit* LabeledEdit15 = nullptr;
  QPushButton* BitBtn1 = nullptr;
};

}  // namespace params
