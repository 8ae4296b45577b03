#pragma once
#include <QDialog>
#include <QTimer>

namespace shell {
class AppContext;
class RecordBinder;
}  // namespace shell

namespace polling {

// The group menu: its buttons one under the other; Timer_Init sets them up.
class TfSelRegG : public QDialog {
  Q_OBJECT
 public:
  explicit TfSelRegG(shell::AppContext& ctx, QWidget* parent = nullptr);
  QTimer Timer_Init;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::AppContext& ctx_;
};

// The corrector action menu: borderless, centred over its owner.
class TfSelRegC : public QDialog {
  Q_OBJECT
 public:
  explicit TfSelRegC(shell::AppContext& ctx, QWidget* parent = nullptr);
  QTimer Timer_Init;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  shell::AppContext& ctx_;
};

}  // namespace polling
