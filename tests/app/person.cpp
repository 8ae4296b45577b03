/*
 * Plays a scripted person inside the application's own event loop. The script is queued with Then;
 * Run starts a 25 ms timer whose Tick first answers a message box in front, and otherwise posts
 * the next step's act once its ready condition holds. Acts reach windows by object name, and
 * Trigger and Click record a test failure when the control cannot be used. A step or a whole run
 * that exceeds its time limit fails with ScreenText's dump and ends through GiveUp.
 */
#include "person.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace apptest {

QWidget* Front() { return QApplication::activeModalWidget(); }

QWidget* Shown(const QString& name) {
  if (QWidget* f = Front(); f && f->objectName() == name) return f;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == name) return w;
  return nullptr;
}

bool FrontIs(const char* name) {
  QWidget* f = Front();
  return f && f->objectName() == QLatin1String(name);
}

QAction* Item(QWidget* window, const char* name) {
  if (!window) return nullptr;
  for (QAction* a : window->findChildren<QAction*>())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

bool Trigger(QWidget* window, const char* item) {
  QAction* a = Item(window, item);
  if (!a || !a->isEnabled()) {
    ADD_FAILURE() << "no enabled item " << item << " in " << (window ? window->objectName().toStdString() : "none");
    return false;
  }
  a->trigger();
  return true;
}

// Visibility is checked because click() would fire on a hidden button too, which no person could
// press. If a handler opens a modal window, the call returns only after that window closes.
bool Click(QWidget* window, const char* button) {
  auto* b = In<QAbstractButton>(window, button);
  if (!b || !b->isEnabled() || !b->isVisible()) {
    ADD_FAILURE() << "no visible enabled button " << button << " in "
                  << (window ? window->objectName().toStdString() : "none");
    return false;
  }
  b->click();
  return true;
}

namespace {

// Long contents are cut to keep the failure dump readable: the last 600 characters of a text, and
// at most 6 rows by 12 columns of a table, so a 100 by 20 grid gives 72 cells.
QString TextOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text() + (b->isChecked() ? " [x]" : "");
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText().right(600);
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText().right(600);
  if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
    QStringList rows;
    for (int r = 0; r < v->model()->rowCount() && r < 6; ++r) {
      QStringList cells;
      for (int c = 0; c < v->model()->columnCount() && c < 12; ++c) cells << v->model()->index(r, c).data().toString();
      rows << cells.join(u'|');
    }
    return rows.join(QStringLiteral(" / "));
  }
  return {};
}

}  // namespace

QString ScreenText() {
  QStringList out;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible()) continue;
    out << QStringLiteral("== %1 (%2) \"%3\"%4")
               .arg(top->objectName(), QString::fromLatin1(top->metaObject()->className()), top->windowTitle(),
                    top == Front() ? QStringLiteral(" in front") : QString());
    for (QWidget* w : top->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->objectName().isEmpty()) continue;
      out << QStringLiteral("   %1 %2: %3%4")
                 .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), TextOf(w),
                      w->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
    }
    for (QAction* a : top->findChildren<QAction*>())
      if (a->isVisible() && !a->objectName().isEmpty())
        out << QStringLiteral("   item %1: %2%3").arg(a->objectName(), a->text(),
                                                      a->isEnabled() ? QString() : QStringLiteral(" (disabled)"));
  }
  return out.join(u'\n');
}

// ready runs on every waiting tick and again just before act, so it should only look at the screen
// and change nothing.
void Person::Then(const QString& name, std::function<bool()> ready, std::function<void()> act, int limitMs) {
  steps_.append({name, std::move(ready), std::move(act), limitMs});
}

QString Person::Current() const {
  if (next_ == 0) return QStringLiteral("start");
  return steps_[next_ - 1].name;
}

QStringList Person::BoxesOf(const QString& step) const {
  QStringList texts;
  for (const Box& b : boxes_)
    if (b.step == step) texts << b.text;
  return texts;
}

QStringList Person::ErrorBoxes() const {
  QStringList texts;
  for (const Box& b : boxes_)
    if (b.icon == QMessageBox::Critical) texts << b.step + ": " + b.text;
  return texts;
}

// The walk cannot go on: the modal windows are closed, innermost first, and the loop ends.
void Person::GiveUp() {
  failed_ = true;
  // Each done() hides the dialog in front and exposes the one beneath; the bound keeps a window
  // that stays in front from looping forever.
  for (int i = 0; i < 16; ++i)
    if (auto* d = qobject_cast<QDialog*>(Front())) d->done(QDialog::Rejected);
  QCoreApplication::exit(1);
}

void Person::Tick() {
  if (failed_) return;
  if (auto* box = qobject_cast<QMessageBox*>(Front())) {
    // The step the box belongs to: the one acting, or the one waiting.
    const QString step = next_ < steps_.size() ? steps_[next_].name : Current();
    // acting_ holds only until the posted act begins. A box opened by the act of step 1 is
    // therefore filed under step 2, already waiting by then; after the last step it goes to the
    // last, and before the first to "start".
    boxes_.append({acting_ || next_ == 0 ? Current() : step, box->text(), box->icon()});
    QAbstractButton* b = answer ? answer(*box) : nullptr;
    if (!b) b = box->button(QMessageBox::Yes);
    if (!b) b = box->button(QMessageBox::Ok);
    if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
    if (b) b->click();
    return;
  }
  if (acting_ || next_ >= steps_.size()) return;
  Step& step = steps_[next_];
  if (!step.ready()) {
    if (waited_.elapsed() > step.limitMs) {
      failed_ = true;
      ADD_FAILURE() << "step \"" << step.name.toStdString() << "\" waited " << step.limitMs
                    << " ms for what it needs; on screen:\n"
                    << ScreenText().toStdString();
      GiveUp();
    }
    return;
  }
  // The step is counted before its act is posted, and acting_ stops later ticks from posting
  // another meanwhile. Qt does not refire a timer whose timeout is still being handled, so calling
  // the act directly would silence tick_ while a modal window is open.
  ++next_;
  acting_ = true;
  // The act runs from the event loop, which may have changed the screen since: a step whose
  // windows are no longer as it needs waits again.
  QTimer::singleShot(0, qApp, [this, ready = step.ready, act = step.act] {
    // Cleared before the act, so ticks inside a modal loop it opens can take the next step.
    acting_ = false;
    if (failed_) return;
    if (!ready()) {
      // The step is handed back without restarting waited_, so its limit still counts from the
      // previous act.
      --next_;
      return;
    }
    waited_.restart();
    act();
  });
}

bool Person::Run(int limitMs) {
  bool quitAfterSteps = false;
  const QMetaObject::Connection quitting = QObject::connect(qApp, &QCoreApplication::aboutToQuit, this, [&] {
    // Judged as the application quits: an exit before the last step was taken, or after a failure,
    // leaves this false even with exit code 0.
    quitAfterSteps = !failed_ && next_ == steps_.size();
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, this, [this] {
    failed_ = true;
    ADD_FAILURE() << "the program did not end within the run's limit; last step \"" << Current().toStdString()
                  << "\"; on screen:\n"
                  << ScreenText().toStdString();
    GiveUp();
  });
  // Covers what step limits cannot, such as a program still running after its last step.
  guard.start(limitMs);
  QObject::connect(&tick_, &QTimer::timeout, this, [this] { Tick(); });
  waited_.start();
  tick_.start(25);
  const int code = QApplication::exec();
  tick_.stop();
  QObject::disconnect(quitting);
  EXPECT_EQ(next_, steps_.size()) << "the program ended after step \"" << Current().toStdString() << "\"";
  return code == 0 && quitAfterSteps;
}

}  // namespace apptest
