#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>

#include "shell/ui_port.h"

namespace shell {

// The program's UiPort: modal message boxes owned by the window they belong to (the modal
// window in front, else the main window), and window requests handed to the opener given by
// the main window.
class WidgetUiPort : public UiPort {
 public:
  using Opener = std::function<void(const QString& name, int mode)>;
  void SetOpener(Opener opener) { opener_ = std::move(opener); }
  // Title of the message boxes: the application title, which the edition may change.
  void SetTitle(std::function<QString()> title) { title_ = std::move(title); }

  void Message(const QString& text, Icon icon) override;
  bool Confirm(const QString& text) override;
  void OpenWindow(const QString& name, int mode) override;

 private:
  Opener opener_;
  std::function<QString()> title_;
};

}  // namespace shell
