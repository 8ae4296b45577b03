/*
 * Shows a frameless dialog with one edit field, filled from CalEditState shortly after
 * construction. The event filter on the field handles the keys: it colours the text by its
 * validity and lets Enter or Esc end the dialog.
 */
#include "edit_jlr_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "devices/calibration/cal_editor.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"

namespace devices {
namespace {
constexpr int kInitMs = 50;  // Timer_Init
}

TfEditJLR::TfEditJLR(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::FramelessWindowHint), ctx_(ctx), range_(new QLabel(this)), edit_(new QLineEdit(this)) {
  setObjectName(QStringLiteral("TfEditJLR"));
  setAccessibleName(QStringLiteral("TfEditJLR"));
  resize(231, 86);
  range_->setObjectName(QStringLiteral("Label_MaxMin"));
  range_->setAlignment(Qt::AlignCenter);
  shell::ShowsValue(range_, QStringLiteral("Label_MaxMin"));
  edit_->setObjectName(QStringLiteral("Edit_JLR"));
  QFont f = edit_->font();
  f.setPixelSize(17);
  edit_->setFont(f);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(range_);
  layout->addWidget(edit_);
  edit_->installEventFilter(this);
  // The state is read when the delay is over, not in the constructor. The dialog may be gone by
  // then, so the guarded pointer is tested before any member is touched.
  ctx.Defer([this, self = QPointer<TfEditJLR>(this)] {
    if (!self) return;
    const CalEditState& e = ctx_.Part<CalEditState>();
    range_->setText(e.RangeLabel);
    edit_->setAccessibleName(e.RangeLabel);
    edit_->setText(e.EditText);
  }, kInitMs);
}

bool TfEditJLR::eventFilter(QObject* watched, QEvent* event) {
  // The check runs on release because the field has taken in the key by then; on press it would
  // still judge the old text.
  if (watched == edit_ && event->type() == QEvent::KeyRelease) {
    QPalette pal = edit_->palette();
    pal.setColor(QPalette::Text, EditorTextValid(edit_->text()) ? palette().color(QPalette::WindowText) : QColor(Qt::red));
    edit_->setPalette(pal);
  }
  if (watched == edit_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // A text that EditorEnter does not take leaves the dialog open. The key is consumed either
      // way, so QDialog does not act on it as well.
      if (EditorEnter(ctx_, edit_->text())) accept();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace devices
