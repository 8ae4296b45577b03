/*
 * Answers UiPort requests with modal message boxes and passes window requests to the opener. The
 * title function is asked for each box, so a changed title shows in the next one.
 */
#include "widget_ui_port.h"

#include <QMessageBox>

#include "form_opener.h"

namespace shell {

namespace {
QMessageBox::Icon BoxIcon(UiPort::Icon icon) {
  switch (icon) {
    case UiPort::Icon::Warning: return QMessageBox::Warning;
    case UiPort::Icon::Error: return QMessageBox::Critical;
    default: return QMessageBox::Information;
  }
}
}  // namespace

void WidgetUiPort::Message(const QString& text, Icon icon) {
  QMessageBox box(BoxIcon(icon), title_ ? title_() : QString(), text, QMessageBox::Ok, OwnerWindow());
  box.exec();
}

bool WidgetUiPort::Confirm(const QString& text) {
  QMessageBox box(QMessageBox::Question, title_ ? title_() : QString(), text,
                  QMessageBox::Yes | QMessageBox::No, OwnerWindow());
  // Escape counts as No, so only pressing Yes gives true.
  return box.exec() == QMessageBox::Yes;
}

void WidgetUiPort::OpenWindow(const QString& name, int mode) {
  // Without an opener the request is dropped.
  if (opener_) opener_(name, mode);
}

}  // namespace shell
