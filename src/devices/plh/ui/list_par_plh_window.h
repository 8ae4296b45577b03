#pragma once
#include <QDialog>
#include <QList>

#include "devices/plh/plh_list_report.h"

namespace shell {
class AppContext;
}

class QLabel;
class QTableWidget;

namespace devices {

// The written-parameter list TfListParPLH: the device, then the 16 names and values as the
// device now holds them. Esc closes it; every closing writes the report file.
class TfListParPLH : public QDialog {
  Q_OBJECT
 public:
  TfListParPLH(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;

 private:
  void tInitTimer();

  shell::AppContext& ctx_;
  QLabel* lInfWrPLH;
  QTableWidget* sgWinListParPLH;
  QList<PlhListRow> rows_;
  bool closed_ = false;
};

}  // namespace devices
