/*
 * Diverts the Qt messages of one category into the live object and passes the others on. Qt takes
 * a plain function as handler, so Handle finds its object through current, which allows one
 * instance at a time.
 */
#include "control_warnings.h"

#include <cstring>

namespace testsupport {

namespace {
ControlWarnings* current = nullptr;
}

ControlWarnings::ControlWarnings() {
  current = this;
  previous_ = qInstallMessageHandler(&ControlWarnings::Handle);
}

ControlWarnings::~ControlWarnings() {
  qInstallMessageHandler(previous_);
  current = nullptr;
}

void ControlWarnings::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (current && context.category && std::strcmp(context.category, "tavo.controls") == 0) {
    current->messages << text;
    return;
  }
  if (current && current->previous_) current->previous_(type, context, text);
}

}  // namespace testsupport
