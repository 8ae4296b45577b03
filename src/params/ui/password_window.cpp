/*
 * Builds the dialog for entering and changing role passwords and hands the typed text to the core
 * on Enter. The edits share one event filter, which tells an entry edit from the change group by
 * pointer and accepts the dialog when the core function returns true. The change edits, the
 * confirmation and the restart button start disabled; a one-shot timer then sets them from
 * PassWindowState.
 */
#include "password_window.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "param_dialogs.h"
#include "params/correct_hooks.h"
#include "params/param_edit.h"
#include "params/password_entry.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace params {

namespace {

constexpr int kTimer1Ms = 50;
constexpr int kReadParamsKind = 2;  // StartRdCor: the corrector's parameters

// In role order: the index here is also that of the entry and change edits and the role number
// given to PassEnterKey. The trailing spaces reach the core unchanged, since only the accessible
// names are trimmed.
const char16_t* const kRoleCaptions[kRoles] = {u"ОПЕРАТОР А ", u"ОПЕРАТОР B ", u"ОПЕРАТОР C ", u"МАСТЕР E ",
                                               u"МАСТЕР F ",   u"КОНФИГУРАТОР ", u"ПОВЕРИТЕЛЬ "};

QLineEdit* PasswordEdit(QWidget* parent, int number, const QString& caption) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QStringLiteral("LabeledEdit%1").arg(number));
  e->setAccessibleName(caption.trimmed());
  e->setEchoMode(QLineEdit::Password);
  e->setMaxLength(32);
  return e;
}

}  // namespace

TParolCr::TParolCr(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx) {
  setObjectName("TParolCr");
  setWindowTitle(QStringLiteral(u"ПАРОЛЬ"));
  auto* lay = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  lay->setMenuBar(menu);
  QAction* close = menu->addAction(QStringLiteral(u"ЗАКРЫТЬ ДОСТУП"));
  close->setObjectName("N2");
  connect(close, &QAction::triggered, this, [this] {
    CloseAccess(ctx_);
    reject();
  });
  QAction* read = menu->addAction(QStringLiteral(u"ПАРАМЕТРЫ КОРРЕКТОРА"));
  read->setObjectName("N3");
  connect(read, &QAction::triggered, this, [this] {
    if (const auto& start = ctx_.Part<CorrectHooks>().StartRdCor) start(kReadParamsKind);
  });
  QAction* exit = menu->addAction(QStringLiteral(u"ВЫХОД"));
  exit->setObjectName("N1");
  connect(exit, &QAction::triggered, this, &QDialog::reject);

  auto* panels = new QHBoxLayout;
  auto* enter = Named(new QGroupBox(QStringLiteral(u"ВВОД ПАРОЛЯ"), this), "Panel1", QStringLiteral(u"ВВОД ПАРОЛЯ"));
  auto* swap = Named(new QGroupBox(QStringLiteral(u"СМЕНА ПАРОЛЯ"), this), "Panel2", QStringLiteral(u"СМЕНА ПАРОЛЯ"));
  auto* enterForm = new QFormLayout(enter);
  auto* changeForm = new QFormLayout(swap);
  for (int r = 0; r < kRoles; ++r) {
    captions_[r] = QString::fromUtf16(kRoleCaptions[r]);
    entry_[r] = PasswordEdit(enter, r + 1, captions_[r]);
    // Numbering goes on after the entry edits: with seven roles, r = 2 gives LabeledEdit3 for
    // entry and LabeledEdit10 here, and the last is LabeledEdit14, just before the confirmation.
    change_[r] = PasswordEdit(swap, r + 1 + kRoles, captions_[r]);
    enterForm->addRow(captions_[r], entry_[r]);
    changeForm->addRow(captions_[r], change_[r]);
    entry_[r]->installEventFilter(this);
    change_[r]->installEventFilter(this);
  }
  const QString confirm = QStringLiteral(u"Подтвердите правильность набора пароля - повторным вводом ");
  LabeledEdit15 = PasswordEdit(swap, 15, confirm);
  LabeledEdit15->setEnabled(false);
  LabeledEdit15->installEventFilter(this);
  auto* confirmLabel = new QLabel(confirm.trimmed(), swap);
  confirmLabel->setWordWrap(true);
  changeForm->addRow(confirmLabel);
  changeForm->addRow(LabeledEdit15);
  panels->addWidget(enter);
  panels->addWidget(swap);
  lay->addLayout(panels);

  auto* bottom = new QHBoxLayout;
  auto* restart = Named(new QLabel(QStringLiteral(u"Рестарт корректор"), this), "Label1");
  BitBtn1 = Named(new QPushButton(QStringLiteral(u"Рестарт"), this), "BitBtn1", QStringLiteral(u"Рестарт корректор"));
  BitBtn1->setEnabled(false);
  bottom->addStretch();
  bottom->addWidget(restart);
  bottom->addWidget(BitBtn1);
  lay->addLayout(bottom);
  for (QLineEdit* e : change_) e->setEnabled(false);
  // Must follow the filling of the layout, whose hint gives the height. The width is at least 640:
  // a hint of 500 by 400 becomes 640 by 400.
  setFixedSize(sizeHint().expandedTo(QSize(640, 0)));

  Timer1.setSingleShot(true);
  Timer1.setInterval(kTimer1Ms);
  connect(&Timer1, &QTimer::timeout, this, &TParolCr::ShowFlags);
  Timer1.start();
}

void TParolCr::showEvent(QShowEvent* event) {
  move(ctx_.shell.FormLeft, 0);
  QDialog::showEvent(event);
}

// Timer1 is single-shot, so the state is read once for each start of the timer.
void TParolCr::ShowFlags() {
  const PassWindowView v = PassWindowState(ctx_);
  for (int r = 0; r < kRoles; ++r) change_[r]->setEnabled(v.changeEnabled[r]);
  LabeledEdit15->setEnabled(v.confirmEnabled);
  BitBtn1->setEnabled(v.restartEnabled);
}

// Acts on Enter from the main keys or the keypad and leaves other events to QDialog. Returning
// true consumes the key, so the dialog does not go on to press a default button with it.
bool TParolCr::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const int qtKey = static_cast<QKeyEvent*>(event)->key();
  if (qtKey != Qt::Key_Return && qtKey != Qt::Key_Enter) return QDialog::eventFilter(watched, event);
  for (int r = 0; r < kRoles; ++r) {
    if (watched != entry_[r]) continue;
    if (PassEnterKey(ctx_, r, entry_[r]->text(), captions_[r], kKeyEnter)) accept();
    return true;
  }
  // What remains is a change edit or the confirmation. All the new passwords go together with the
  // confirmation, whichever edit had the focus; an empty edit goes as an empty string.
  std::array<QString, kRoles> fresh;
  for (int r = 0; r < kRoles; ++r) fresh[r] = change_[r]->text();
  if (PassChangeKey(ctx_, fresh, captions_, LabeledEdit15->text(), kKeyEnter)) accept();
  return true;
}

}  // namespace params
