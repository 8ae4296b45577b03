/*
 * Logs each message or question, then holds its box open for a wait on the virtual clock; window
 * requests go straight on.
 */
#include "late_ui_port.h"

namespace faultruns {

LateUiPort::LateUiPort(testsupport::VirtualClock& clock, std::function<int()> answerMs)
    : clock_(clock), answerMs_(std::move(answerMs)) {}

void LateUiPort::Answer() {
  // A count, since another box may open during the wait.
  ++open;
  clock_.Wait(answerMs_ ? answerMs_() : 0);
  --open;
}

void LateUiPort::Message(const QString& text, Icon) {
  messages << text;
  Answer();
}

bool LateUiPort::Confirm(const QString& text) {
  questions << text;
  Answer();
  return true;
}

void LateUiPort::OpenWindow(const QString& name, int mode) {
  if (opened) opened(name, mode);
}

}  // namespace faultruns
