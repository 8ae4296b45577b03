/*
 * Builds two small menu dialogs whose buttons come from a record. AddButtons creates and binds one
 * button for each id, and a click handler that returns true closes the dialog with accept.
 * StartOnce puts the menu's init function off until the event loop runs. The dialogs filter the
 * key events of their buttons to close on Escape.
 */
#include "menu_windows.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "polling/cor_menu.h"
#include "polling/group_menu.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace polling {
namespace {

constexpr int kInitMs = 50;

// Rec has to supply the Id type and a static Buttons() list, whose order is the order of the
// buttons from top to bottom.
template <class Rec, class Click>
void AddButtons(QDialog* dialog, shell::RecordBinder* bind, Click click) {
  auto* layout = new QVBoxLayout(dialog);
  for (typename Rec::Id id : Rec::Buttons()) {
    auto* b = new QPushButton(dialog);
    // In a QDialog push buttons are auto-default, and Enter could then press one as the dialog's
    // default button.
    b->setAutoDefault(false);
    bind->Bind(b, id, [dialog, id, click] {
      if (click(id)) dialog->accept();
    });
    // Key events go to the focused button and not to the dialog, so each button needs the filter.
    b->installEventFilter(dialog);
    layout->addWidget(b);
  }
  bind->RefreshAll();
}

void StartOnce(QTimer& timer, QObject* owner, std::function<void()> action) {
  timer.setObjectName(QStringLiteral("Timer_Init"));
  timer.setInterval(kInitMs);
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, owner, std::move(action));
  timer.start();
}

bool EscReleased(QEvent* event) {
  return event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

}  // namespace

TfSelRegG::TfSelRegG(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("TfSelRegG"));
  setWindowTitle(QStringLiteral("Группа"));
  auto* bind = new shell::RecordBinder(ctx.Part<SelRegGRecord>(), this);
  AddButtons<SelRegGRecord>(this, bind, [this](SelRegGRecord::Id id) {
    // This button closes the menu with accept and does not reach SelRegGClick.
    if (id == SelRegGRecord::BitBtn_Esc) return true;
    return SelRegGClick(ctx_, id);
  });
  StartOnce(Timer_Init, this, [this] { SelRegGInit(ctx_); });
}

bool TfSelRegG::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    // Each released key is stored before the Escape test, so LastKey holds Escape too when the
    // menu is closed by it.
    ctx_.Part<SelRegGRecord>().LastKey = static_cast<QKeyEvent*>(event)->key();
    if (EscReleased(event)) reject();
  }
  return QDialog::eventFilter(watched, event);
}

TfSelRegC::TfSelRegC(shell::AppContext& ctx, QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint), ctx_(ctx) {
  setObjectName(QStringLiteral("TfSelRegC"));
  setAccessibleName(QStringLiteral("Корректор"));
  auto* bind = new shell::RecordBinder(ctx.Part<SelRegCRecord>(), this);
  AddButtons<SelRegCRecord>(this, bind, [this](SelRegCRecord::Id id) { return SelRegCClick(ctx_, id); });
  StartOnce(Timer_Init, this, [this] {
    // When the init function returns false the menu closes at once as rejected, whereas the group
    // menu ignores the outcome of its own.
    if (!SelRegCInit(ctx_)) reject();
  });
  if (parent) move(parent->geometry().center() - rect().center());
}

bool TfSelRegC::eventFilter(QObject* watched, QEvent* event) {
  if (EscReleased(event)) reject();
  return QDialog::eventFilter(watched, event);
}

}  // namespace polling
