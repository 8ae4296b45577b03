#pragma once
#include <QDialog>
#include <functional>

namespace devices {

// What a modal telemetry window asks of its core: the start once the window is on the
// screen, the program's keys (F10 121, Space 32; true when taken) and the window's closing.
struct DialogCore {
  std::function<void()> init;
  std::function<bool(int key)> keyDown;
  std::function<void()> closed;
};

// The part of a core with Init, KeyDown and Closed that its window asks for.
template <class Core>
DialogCore CoreOf(Core& core) {
  return {[&core] { core.Init(); }, [&core](int key) { return core.KeyDown(key); }, [&core] { core.Closed(); }};
}

// A modal window over a core: the core starts 50 ms after the window is first shown, takes F10
// and Space, and hears of every closing.
class CoreDialog : public QDialog {
 public:
  CoreDialog(DialogCore core, QWidget* parent);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void done(int result) override;

 private:
  DialogCore core_;
  bool started_ = false;
};

}  // namespace devices
