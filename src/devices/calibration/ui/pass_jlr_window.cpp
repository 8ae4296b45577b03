/*
 * Takes the calibration password and hands it to JlrPass. Return or Enter passes the text on, and
 * the window stays open until JlrPass calls closeWindow; Escape rejects at once. JlrPass::Init
 * runs after a short delay, and done detaches the callback before JlrPass::Close.
 */
#include "pass_jlr_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "devices/calibration/jlr_pass.h"
#include "shell/app_context.h"

namespace devices {
namespace {
constexpr int kInitMs = 50;  // tInit
}

TfPassJLR::TfPassJLR(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx), pass_(new QLineEdit(this)) {
  const QString caption = QStringLiteral("Пароль для калибровки ЖЛР");
  setObjectName(QStringLiteral("TfPassJLR"));
  setWindowTitle(caption);
  setAccessibleName(caption);
  resize(292, 144);
  auto* label = new QLabel(QStringLiteral("ПАРОЛЬ ДОСТУПА К КАЛИБРОВКЕ ЖЛР и ЖЛТ"), this);
  label->setObjectName(QStringLiteral("lPass"));
  label->setStyleSheet(QStringLiteral("color: navy"));
  label->setBuddy(pass_);
  pass_->setObjectName(QStringLiteral("ePass"));
  pass_->setAccessibleName(label->text());
  pass_->setEchoMode(QLineEdit::Password);
  QFont f = pass_->font();
  f.setPixelSize(16);
  pass_->setFont(f);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(pass_);
  pass_->installEventFilter(this);
  auto& pass = ctx.Part<JlrPass>();
  // The queued accept lets the callback return first. A direct call would reach done, which sets
  // closeWindow to null while it is still executing.
  pass.closeWindow = [self = QPointer<TfPassJLR>(this)] {
    if (self) QMetaObject::invokeMethod(self, "accept", Qt::QueuedConnection);
  };
  ctx.Defer([&pass, self = QPointer<TfPassJLR>(this)] {
    if (self) pass.Init();
  }, kInitMs);
}

bool TfPassJLR::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pass_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      ctx_.Part<JlrPass>().Enter(pass_->text());
      // Consumes the key, so QDialog's own Return handling does not see it.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfPassJLR::done(int result) {
  // An accept may still be queued when Escape closes the window, so done can run twice; JlrPass is
  // closed only the first time.
  if (!closed_) {
    closed_ = true;
    auto& pass = ctx_.Part<JlrPass>();
    pass.closeWindow = nullptr;
    pass.Close();
  }
  QDialog::done(result);
}

}  // namespace devices
