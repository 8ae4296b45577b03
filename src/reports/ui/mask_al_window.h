#pragma once
#include <QDialog>

class QWidget;

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace reports {

// The alarm mask window, a borderless modal view of MaskAlRecord: the check list chNHS of the
// alarm items, the two choice boxes and the buttons "ПРОДОЛЖИТЬ" and "ОТМЕНА". tInit runs
// once on the context's clock.
class TfMaskAl : public QDialog {
  Q_OBJECT
 public:
  explicit TfMaskAl(shell::AppContext& ctx, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  shell::AppContext& ctx_;
  shell::RecordBinder* bind_;
};

// Registers "TfMaskAl" with the main window's form openers, opened modally above `owner`;
// UnregisterMaskAlWindow takes it away.
void RegisterMaskAlWindow(shell::AppContext& ctx, QWidget* owner);
void UnregisterMaskAlWindow(shell::AppContext& ctx);

}  // namespace reports
