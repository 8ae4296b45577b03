#pragma once
#include <QDialog>

namespace shell {
class AppContext;
}

namespace devices {

// The modal Z-300 window "Коэффициенты  счетчика К-300": the eight constants and the 14
// points with their Ref and Kq, read and written over the classic link, kept in *.whi
// files. Shows K300Record.
class TMet_K300 : public QDialog {
  Q_OBJECT
 public:
  TMet_K300(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void done(int result) override;
  void showEvent(QShowEvent* event) override;

 private:
  shell::AppContext& ctx_;
};

}  // namespace devices
