#pragma once
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <utility>

#include "shell/app_context.h"
#include "shell/main_hooks.h"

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

// The program's main window TMenuCorr, hidden or not; null before it exists.
inline QWidget* MainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("TMenuCorr")) return w;
  return nullptr;
}

// The window that a box or a window asked for by core code belongs to: the modal window in
// front; else the main window while it shows; else the window that works in its place (the
// parameters window, a device window); else the main window, hidden, or the fallback. Never
// the active window, which is empty between two modal windows and would leave the box
// without an owner.
inline QWidget* OwnerWindow(QWidget* fallback = nullptr) {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  QWidget* main = MainWindow();
  if (main && main->isVisible()) return main;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != main && w->isVisible() && (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) return w;
  return main ? main : fallback;
}

// A subsystem's windows opened by class name through the main window's form openers,
// registered for as long as this object lives.
class FormOpenerScope {
 public:
  FormOpenerScope(AppContext& ctx, const QHash<QString, std::function<void(int mode)>>& openers) : ctx_(ctx) {
    auto& all = ctx.Part<MainHooks>().FormOpeners;
    for (auto it = openers.cbegin(); it != openers.cend(); ++it) all.insert(it.key(), it.value());
    names_ = openers.keys();
  }
  ~FormOpenerScope() {
    auto& all = ctx_.Part<MainHooks>().FormOpeners;
    for (const QString& name : names_) all.remove(name);
  }
  FormOpenerScope(const FormOpenerScope&) = delete;
  FormOpenerScope& operator=(const FormOpenerScope&) = delete;

 private:
  AppContext& ctx_;
  QStringList names_;
};

}  // namespace shell
