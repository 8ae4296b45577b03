/*
 * Shows the state-bit texts in a read-only memo. A one-shot timer fills the record 50 ms after
 * construction, and the record's Changed signal then carries the text to the memo.
 */
#include "sost_xmc_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace devices {

using S = SostXMCRecord;

TfSost_XMC::TfSost_XMC(shell::AppContext& ctx, QWidget* parent) : QDialog(parent) {
  resize(520, 230);
  auto* l = new QVBoxLayout(this);
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(QStringLiteral("Memo1"));
  memo->setReadOnly(true);
  auto* hint = new QLabel(this);
  l->addWidget(memo);
  l->addWidget(hint);
  auto* bind = new shell::RecordBinder(rec_, this);
  bind->BindWindow(this, S::TfSost_XMC);
  bind->Bind(hint, S::Label1);
  connect(&rec_, &S::Changed, memo, [this, memo](int id) {
    if (id != S::Memo1) return;
    memo->setPlainText(rec_.Text(S::Memo1));
    memo->setAccessibleName(rec_.Caption(S::TfSost_XMC));
  });
  tInit.setSingleShot(true);
  tInit.setInterval(50);
  // The language is read when the timer fires, not at construction; ctx is held by reference and
  // must outlive the dialog.
  connect(&tInit, &QTimer::timeout, this, [this, &ctx] { InitSost_XMC(rec_, ctx.shell.LangUI); });
  tInit.start();
}

}  // namespace devices
