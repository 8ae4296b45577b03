/*
 * Shows one record in a dialog: a RecordBinder ties the widgets to the record's ids, while button
 * clicks, navigator clicks and key releases go to free functions that take the context. The record
 * answers through signals, Changed recolouring one edit and CloseRequested accepting the dialog.
 * The constructor starts a single-shot timer, so EdGasInit runs from the event loop once the
 * window is built. Accepting and rejecting both end in done, which calls EdGasClosed at most once.
 */
#include "ed_gas_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <tuple>

#include "database/gas_editor.h"
#include "database/gas_editor_record.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace database {
namespace {

using R = EdGasRecord;
using Btn = NavigatorBD::Btn;
constexpr int kInitMs = 50;

// The text colour of a value edit by its colour role.
QColor TextColour(shell::ColourRole role, const QColor& normal) {
  switch (role) {
    case shell::ColourRole::Error: return Qt::red;
    case shell::ColourRole::Highlight: return Qt::blue;
    case shell::ColourRole::Warning: return QColor(0, 255, 0);  // lime
    default: return normal;
  }
}

}  // namespace

TfEd_Gas::TfEd_Gas(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint),
      ctx_(ctx),
      bind_(new shell::RecordBinder(ctx.Part<R>(), this)) {
  R& rec = ctx.Part<R>();
  bind_->BindWindow(this, R::TfEd_Gas);
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  auto* name = new QLabel(this);
  QFont bold = name->font();
  bold.setBold(true);
  name->setFont(bold);
  bind_->BindValue(name, R::DBText_NameGas);
  top->addWidget(name, 1);
  top->addWidget(BuildNavigator());
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  const R::Id ids[] = {R::LabeledEdit_NameGas, R::LabeledEdit_DenGas, R::LabeledEdit_COgas, R::LabeledEdit_Ngas};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(rec.Caption(ids[i]), this);
    auto* edit = new QLineEdit(this);
    edit->setMaxLength(32);
    bind_->Bind(edit, ids[i], label);
    grid->addWidget(label, i, 0);
    grid->addWidget(edit, i, 1);
    edits_.insert(ids[i], edit);
    // Row 0, the name, gets no key check: the event filter watches rows 1 to 3 only. All four
    // edits are in edits_, so ShowColour can reach the name too.
    if (i > 0) {
      valueEdits_.insert(edit, ids[i]);
      edit->installEventFilter(this);
    }
  }
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  const std::pair<R::Id, std::function<void()>> actions[] = {
      {R::BitBtn_NewGas, [this] { NewGasClick(ctx_); }},
      {R::BitBtn_DelGas, [this] { DelGasClick(ctx_); }},
      {R::BitBtn_ChGas, [this] { ChGasClick(ctx_); }},
      {R::BitBtn_Esc, [this] { reject(); }},
  };
  for (const auto& [id, action] : actions) {
    auto* b = new QPushButton(this);
    // Push buttons in a QDialog are auto-default, so Enter pressed in an edit would otherwise
    // click one of them.
    b->setAutoDefault(false);
    bind_->Bind(b, id, action);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);

  connect(&rec, &R::Changed, this, &TfEd_Gas::ShowColour);
  connect(&rec, &R::CloseRequested, this, &QDialog::accept);
  Timer_Init.setObjectName(QStringLiteral("Timer_Init"));
  Timer_Init.setInterval(kInitMs);
  Timer_Init.setSingleShot(true);
  connect(&Timer_Init, &QTimer::timeout, this, [this] { EdGasInit(ctx_); });
  bind_->RefreshAll();
  resize(420, 230);
  Timer_Init.start();
}

QWidget* TfEd_Gas::BuildNavigator() {
  auto* nav = new QWidget(this);
  nav->setObjectName(QStringLiteral("DBNavigator_Gas"));
  nav->setAccessibleName(ctx_.Part<R>().Caption(R::DBNavigator_Gas));
  auto* l = new QHBoxLayout(nav);
  l->setContentsMargins(0, 0, 0, 0);
  const std::tuple<Btn, const char*, const char16_t*> buttons[] = {
      {Btn::First, "|<", u"Первая"},
      {Btn::Prior, "<", u"Предыдущая"},
      {Btn::Next, ">", u"Следующая"},
      {Btn::Last, ">|", u"Последняя"},
  };
  for (const auto& [btn, glyph, name] : buttons) {
    auto* b = new QToolButton(nav);
    b->setText(QString::fromLatin1(glyph));
    b->setAccessibleName(QString::fromUtf16(name));
    b->setToolTip(QString::fromUtf16(name));
    // The init capture copies btn, because C++17 does not let a lambda capture a structured
    // binding by its plain name.
    connect(b, &QToolButton::clicked, this, [this, btn = btn] { GasNavClick(ctx_, btn); });
    l->addWidget(b);
  }
  return nav;
}

// Runs for every id the record reports as changed; an id without an edit here gives a null pointer
// and is ignored.
void TfEd_Gas::ShowColour(int id) {
  QLineEdit* edit = edits_.value(id);
  if (!edit) return;
  QPalette p = edit->palette();
  // The normal colour comes from the dialog's palette, as the edit's own may still hold the red or
  // blue of an earlier check.
  p.setColor(QPalette::Text, TextColour(ctx_.Part<R>().Colour(id), palette().color(QPalette::Text)));
  edit->setPalette(p);
}

// On release the edit already holds the typed character, so the check sees the new text. The event
// is passed on, not consumed.
bool TfEd_Gas::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease && valueEdits_.contains(watched)) CheckGasEdit(ctx_, valueEdits_[watched]);
  return QDialog::eventFilter(watched, event);
}

void TfEd_Gas::done(int result) {
  if (!closed_) {
    closed_ = true;
    // Closing within the first 50 ms would otherwise leave EdGasInit to run after EdGasClosed.
    Timer_Init.stop();
    EdGasClosed(ctx_);
  }
  QDialog::done(result);
}

}  // namespace database
