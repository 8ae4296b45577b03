#pragma once
#include <QStringList>
#include <QtMessageHandler>

namespace testsupport {

// While it lives, keeps the warnings of control records addressed by a name they do not
// hold ("tavo.controls"); every other message goes to the handler before it.
class ControlWarnings {
 public:
  ControlWarnings();
  ~ControlWarnings();
  ControlWarnings(const ControlWarnings&) = delete;
  ControlWarnings& operator=(const ControlWarnings&) = delete;

  QStringList messages;

 private:
  static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);
  QtMessageHandler previous_ = nullptr;
};

}  // namespace testsupport
