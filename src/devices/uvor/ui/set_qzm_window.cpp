/*
 * Shows the command engine's progress in a small fixed-size dialogue. The engine's record feeds
 * the widgets through the binder and the Changed signal, while F10 and Space go the other way
 * through KeyDown. A run ends by Closed, which accepts the dialogue, or by HiddenChanged, which
 * hides it. The constructor itself starts the engine, so the wiring has to be complete before
 * Open.
 */
#include "set_qzm_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "devices/uvor/set_qzm_engine.h"
#include "shell/app_context.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/panels.h"
#include "shell/ui/record_binder.h"

namespace devices {

using S = SetQZMRecord;

TfSetQZM::TfSetQZM(shell::AppContext& ctx, int mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), engine_(ctx.Part<SetQZMEngine>()),
      bind_(new shell::RecordBinder(engine_.Record(), this)) {
  setObjectName(QStringLiteral("fSetQZM"));
  setFixedSize(360, 110);
  auto* panel = shell::FillWithPanel(this, new QFrame(this), QFrame::Raised);
  auto* l = new QVBoxLayout(panel);
  l->setContentsMargins(8, 6, 8, 6);
  auto* reg = new QLabel(panel);
  QFont bold = reg->font();
  bold.setBold(true);
  reg->setFont(bold);
  reg->setStyleSheet(QStringLiteral("color: navy"));
  auto* bar = new QProgressBar(panel);
  bar->setRange(0, S::kBarMax);
  bar->setTextVisible(false);
  auto* bottom = new QHBoxLayout;
  auto* keys = new QLabel(panel);
  keys->setStyleSheet(QStringLiteral("color: maroon"));
  auto* button = new QToolButton(panel);
  button->setFocusPolicy(Qt::NoFocus);
  bottom->addWidget(keys, 1);
  bottom->addWidget(button);
  l->addWidget(reg);
  l->addWidget(bar);
  l->addLayout(bottom);
  bind_->BindVisible(panel, S::Panel1);
  bind_->BindValue(reg, S::lReg);
  bind_->BindValue(keys, S::Label2);
  bind_->Bind(button, S::SpeedButton1);
  bind_->BindVisible(bar, S::BarP_StepSetQZM);
  SetQZMRecord& rec = engine_.Record();
  // The bar is bound for visibility alone, so its value is copied here, and so is the window
  // title.
  connect(&rec, &S::Changed, this, [this, &rec, bar](int id) {
    if (id == S::BarP_StepSetQZM) bar->setValue(int(rec.Value(S::BarP_StepSetQZM)));
    if (id == S::lReg) bar->setAccessibleName(rec.Caption(S::lReg));
    if (id == S::fSetQZM) setWindowTitle(rec.Caption(S::fSetQZM));
  });
  connect(&engine_, &SetQZMEngine::Closed, this, &QDialog::accept);
  // Hiding ends the modal loop without passing through done(), so this path does not call Close on
  // the engine.
  connect(&engine_, &SetQZMEngine::HiddenChanged, this, [this](bool hidden) {
    if (hidden) hide();
  });
  engine_.Open(mode);
}

void TfSetQZM::keyPressEvent(QKeyEvent* event) {
  // F10 goes on as 121 and Space as 32; 0 marks a key the engine is not asked about.
  const int key = event->key() == Qt::Key_F10 ? 121 : event->key() == Qt::Key_Space ? 32 : 0;
  if (key && engine_.KeyDown(key)) return;
  if (event->key() == Qt::Key_Escape) return;  // only F10 and Space stop the dialogue
  QDialog::keyPressEvent(event);
}

// accept() and reject() both arrive here, so Close also runs after the engine's own Closed signal.
void TfSetQZM::done(int result) {
  engine_.Close();
  QDialog::done(result);
}

void ShowSetQZMWindow(shell::AppContext& ctx, int mode, QWidget* owner) {
  QPointer<TfSetQZM> window;
  shell::OpenModal(window, owner, ctx, mode);
}

}  // namespace devices
