#pragma once
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace shell {

// The common form of the form openers: the window is created with the owner, shown
// modally, and released whatever happened inside; the release is queued, so the window is
// gone after the current message. The instance pointer follows the window and turns null
// once it is released. The call returns when the window has closed.
template <class W, class... Args>
int OpenModal(QPointer<W>& instance, QWidget* owner, Args&&... args) {
  instance = new W(std::forward<Args>(args)..., owner);
  const int result = instance->exec();
  if (instance) instance->deleteLater();
  return result;
}

// The window above which a modal window opens: the modal one in front, else the owner.
inline QWidget* FrontWindow(QWidget* owner) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : owner;
}

}  // namespace shell
