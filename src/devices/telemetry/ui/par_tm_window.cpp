/*
 * Edits one sensor row in a modal dialog. The constructor builds the widgets and defers Start,
 * which asks StartParTm for a ParTmView and shows it. On writing or disabling, TakeShown copies
 * the widgets back into that same view_, the matching ParTm function receives it, and the dialog
 * accepts. Until Start has run, view_ holds no row, and started_ guards both actions against that.
 */
#include "par_tm_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"

namespace devices {

namespace {

constexpr int kInitMs = 50;  // tInit
constexpr int kNameDropDown = 28;

template <class W>
W* Named(W* w, const char* name) {
  w->setObjectName(QString::fromLatin1(name));
  return w;
}

}  // namespace

TfPar_TM::TfPar_TM(shell::AppContext& ctx, int mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx),
      mode_(mode),
      lReg_(Named(new QLabel(this), "lReg")),
      cbNameS_(Named(new QComboBox(this), "cbNameS")),
      cbErrSens_(Named(new QComboBox(this), "cbErrSens")),
      leMin_(Named(new QLineEdit(this), "leMin")),
      lMax_(Named(new QLineEdit(this), "lMax")),
      lCanal_(Named(new QLineEdit(this), "lCanal")),
      minCap_(new QLabel(QStringLiteral("Min"), this)),
      maxCap_(new QLabel(QStringLiteral("Max"), this)) {
  setObjectName(QStringLiteral("TfPar_TM"));
  const auto lang = [&ctx](const char* uk, const char* ru, const char* en) { return params::LangText(ctx, uk, ru, en); };
  setWindowTitle(lang("Редактор параметрів", "Редактор параметров", "Parameter editor"));
  setAccessibleName(windowTitle());
  auto* outer = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  outer->setMenuBar(menu);
  QAction* write = menu->addAction(lang("Записати", "Записать", "Write"));
  write->setObjectName(QStringLiteral("N1"));
  QAction* exit = menu->addAction(lang("Вихід", "Выход", "Exit"));
  exit->setObjectName(QStringLiteral("N2"));
  connect(write, &QAction::triggered, this, &TfPar_TM::WriteBack);
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  QFont bold = lReg_->font();
  bold.setBold(true);
  lReg_->setFont(bold);
  shell::ShowsValue(lReg_, windowTitle());
  outer->addWidget(lReg_);
  cbNameS_->setEditable(true);
  cbNameS_->setMaxVisibleItems(kNameDropDown);
  auto* form = new QFormLayout;
  // Adds one captioned field; the buddy link lets a mnemonic in the caption move the focus to the
  // field, and the spoken name is taken from the same caption.
  const auto row = [form, this](QLabel* caption, QWidget* field, const char* name) {
    caption->setObjectName(QString::fromLatin1(name));
    caption->setBuddy(field);
    field->setAccessibleName(shell::SpokenCaption(caption->text()));
    form->addRow(caption, field);
  };
  row(new QLabel(lang("Тип датчика", "Тип датчика", "Sensor type"), this), cbNameS_, "lTypeS");
  row(new QLabel(lang("Дії при аваріях", "Действия при авариях", "Actions on alarms"), this), cbErrSens_, "lErr");
  row(minCap_, leMin_, "leMinLabel");
  row(maxCap_, lMax_, "lMaxLabel");
  row(new QLabel(lang("Канал", "Канал", "Channel"), this), lCanal_, "lCanalLabel");
  outer->addLayout(form);
  auto* buttons = new QHBoxLayout;
  auto* erase = Named(new QPushButton(lang("Відключити", "Отключить", "Disable"), this), "bErase");
  auto* wr = Named(new QPushButton(lang("Запис", "Запись", "Write"), this), "bWrPar");
  auto* cancel = Named(new QPushButton(lang("Відміна", "Отмена", "Cancel"), this), "bExit");
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a line edit would
  // then click one of them, possibly the one that disables the sensor.
  for (QPushButton* b : {erase, wr, cancel}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);
  connect(erase, &QPushButton::clicked, this, &TfPar_TM::Erase);
  connect(wr, &QPushButton::clicked, this, &TfPar_TM::WriteBack);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The hint is widened to at least 330 by 230, each side by itself: a hint of 300 by 250 gives
  // 330 by 250. The size is then fixed, so limits hidden later in Start do not shrink the window.
  setFixedSize(sizeHint().expandedTo(QSize(330, 230)));
  // The dialog may be closed and deleted before the delay is over; the QPointer is null by then
  // and Start is not called on a dead object.
  ctx.Defer([this, self = QPointer<TfPar_TM>(this)] {
    if (self) Start();
  }, kInitMs);
}

void TfPar_TM::Start() {
  started_ = true;
  view_ = StartParTm(ctx_, mode_);
  lReg_->setText(view_.lReg);
  cbNameS_->clear();
  cbNameS_->addItems(view_.names);
  // Set after addItems, because filling an empty combo box selects its first entry and would
  // replace the text. Being editable, the box can also show a name that is not in the list.
  cbNameS_->setEditText(view_.name);
  cbErrSens_->clear();
  cbErrSens_->addItems(view_.actions);
  // findText gives -1 for an action not in the list, which leaves the box without a selection;
  // TakeShown then keeps the action the view came with.
  cbErrSens_->setCurrentIndex(cbErrSens_->findText(view_.action));
  leMin_->setText(view_.min);
  lMax_->setText(view_.max);
  lCanal_->setText(view_.channel);
  // The type flag governs name, action and channel, while the limits have flags of their own: they
  // can be shown but locked, or hidden together with their captions.
  for (QWidget* w : std::initializer_list<QWidget*>{cbNameS_, cbErrSens_, lCanal_}) w->setEnabled(view_.typeEnabled);
  for (QWidget* w : std::initializer_list<QWidget*>{leMin_, lMax_}) w->setEnabled(view_.limitsEnabled);
  for (QWidget* w : std::initializer_list<QWidget*>{leMin_, lMax_, minCap_, maxCap_}) w->setVisible(view_.limitsVisible);
}

void TfPar_TM::TakeShown() {
  view_.name = cbNameS_->currentText();
  // No selection means an unlisted action, so the view's own text stays instead of being
  // overwritten with an empty one.
  if (cbErrSens_->currentIndex() >= 0) view_.action = cbErrSens_->currentText();
  view_.min = leMin_->text();
  view_.max = lMax_->text();
  view_.channel = lCanal_->text();
}

void TfPar_TM::WriteBack() {
  // A click within the first 50 ms does nothing; otherwise the still empty view and widgets would
  // be written over the row.
  if (!started_) return;
  TakeShown();
  WriteBackParTm(ctx_, view_);
  accept();
}

void TfPar_TM::Erase() {
  if (!started_) return;
  // The view takes the shown values here too, so EraseParTm gets the row as it stands on the
  // screen.
  TakeShown();
  EraseParTm(ctx_, view_);
  accept();
}

}  // namespace devices
