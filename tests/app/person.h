#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace apptest {

// The visible top-level window of the name, the modal one in front first; null when none.
QWidget* Shown(const QString& name);
// The window in front: the active modal one, else null.
QWidget* Front();
bool FrontIs(const char* name);
// The named control or menu item of a window.
template <class T>
T* In(QWidget* window, const char* name) {
  return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}
QAction* Item(QWidget* window, const char* name);
// Triggers a menu item or clicks a button of the window; false when it is missing or disabled.
bool Trigger(QWidget* window, const char* item);
bool Click(QWidget* window, const char* button);
// What the windows on screen show: each visible window with its visible controls and texts.
QString ScreenText();

// A person at the program: steps done one after another inside the program's own event loop,
// each when what it waits for is on screen, every message box read and answered. A step's act
// may open a modal window; the next steps run inside its loop.
class Person : public QObject {
 public:
  struct Box {
    QString step, text;
    QMessageBox::Icon icon;
  };
  // The button a box is answered with; by default Yes, else OK, else the first.
  using Answer = std::function<QAbstractButton*(QMessageBox&)>;

  void Then(const QString& name, std::function<bool()> ready, std::function<void()> act, int limitMs = 30000);
  // Runs the application's event loop until the program ends; true when every step ran and
  // the program then ended through its own exit (QCoreApplication::quit from its close path).
  bool Run(int limitMs);
  // The boxes answered while the named step waited or acted.
  QStringList BoxesOf(const QString& step) const;
  QStringList ErrorBoxes() const;
  const QList<Box>& boxes() const { return boxes_; }
  QString Current() const;

  Answer answer;

 private:
  struct Step {
    QString name;
    std::function<bool()> ready;
    std::function<void()> act;
    int limitMs;
  };
  void Tick();
  void GiveUp();

  QList<Step> steps_;
  QList<Box> boxes_;
  int next_ = 0;
  bool acting_ = false;  // the act of step next_-1 is posted and has not begun
  QElapsedTimer waited_;
  QTimer tick_;
  bool failed_ = false;
};

}  // namespace apptest
