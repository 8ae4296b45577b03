/*
 * Ties a modal window to its core's three callbacks: a delayed start, a first chance at keys, and
 * notice of closing.
 */
#include "core_dialog.h"

#include <QKeyEvent>
#include <QTimer>

namespace devices {
namespace {

constexpr int kInitMs = 50;

int ProgramKey(const QKeyEvent* event) {
  return event->key() == Qt::Key_F10 ? 121 : event->key() == Qt::Key_Space ? 32 : 0;
}

}  // namespace

CoreDialog::CoreDialog(DialogCore core, QWidget* parent) : QDialog(parent), core_(std::move(core)) {}

void CoreDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A hidden window can be shown again; the flag keeps init to one run.
  if (started_) return;
  started_ = true;
  QTimer::singleShot(kInitMs, this, [this] { core_.init(); });
}

void CoreDialog::keyPressEvent(QKeyEvent* event) {
  // Keys other than F10 and Space reach the core as 0; whatever it declines, such as Esc, gets the
  // usual dialog handling.
  if (!core_.keyDown(ProgramKey(event))) QDialog::keyPressEvent(event);
}

void CoreDialog::done(int result) {
  core_.closed();
  QDialog::done(result);
}

}  // namespace devices
