#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace devices {

// The recorded-parameters window TfWinRd_TM: the parameter rows of the edition and the two
// sensor tables of the parameters window, filed as a report when it opens. Esc closes it.
class TfWinRd_TM : public QDialog {
  Q_OBJECT
 public:
  TfWinRd_TM(shell::AppContext& ctx, QWidget* parent = nullptr);
};

}  // namespace devices
