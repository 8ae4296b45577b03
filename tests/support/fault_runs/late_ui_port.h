#pragma once
#include <QStringList>
#include <functional>

#include "shell/ui_port.h"
#include "support/virtual_clock.h"

namespace faultruns {

// A person at the program: answers every message box and question after a while of the
// virtual clock, with the event loop running meanwhile, as a modal box lets it run. The
// while comes from `answerMs`; questions are answered yes; window requests go to `opened`.
class LateUiPort : public shell::UiPort {
 public:
  LateUiPort(testsupport::VirtualClock& clock, std::function<int()> answerMs);
  void Message(const QString& text, Icon icon) override;
  bool Confirm(const QString& text) override;
  void OpenWindow(const QString& name, int mode) override;

  QStringList messages, questions;
  std::function<void(const QString& name, int mode)> opened;
  int open = 0;  // boxes open now

 private:
  void Answer();
  testsupport::VirtualClock& clock_;
  std::function<int()> answerMs_;
};

}  // namespace faultruns
