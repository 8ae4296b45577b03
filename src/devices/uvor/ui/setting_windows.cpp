/*
 * Builds four dialogues that hold no data of their own: the ports window, its wait window, the
 * flow-computer window and the tool-bar window. Each takes a shared form or work object from the
 * AppContext, ties that object's record to its widgets through a RecordBinder and passes clicks
 * back as method calls. Every constructor follows one order: create widgets, bind, connect, then
 * Open, so that changes announced during Open find their listeners. Every done() closes the object
 * before the dialogue ends.
 */
#include "setting_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "devices/uvor/kron_form.h"
#include "devices/uvor/set_rs_form.h"
#include "devices/uvor/uvor_toolbar.h"
#include "shell/app_context.h"
#include "shell/state.h"
#include "shell/ui/record_binder.h"

namespace devices {
namespace {

// One port's group: its caption, switch and speed list.
QWidget* PortPanel(QWidget* parent, shell::RecordBinder* bind, const QString& name, int label, int box, int combo) {
  // Builds the row inside a named child widget and hands ownership to the parent. The three ids
  // belong to one port: label for the caption, box for the switch, combo for the speed. The speed
  // list is bound by ComboChoice::Index, so the order of its entries matters and not just their
  // text.
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  auto* l = new QHBoxLayout(panel);
  auto* caption = new QLabel(panel);
  auto* on = new QCheckBox(panel);
  auto* speed = new QComboBox(panel);
  caption->setBuddy(speed);
  l->addWidget(caption, 1);
  l->addWidget(on);
  l->addWidget(speed);
  bind->Bind(caption, label);
  bind->Bind(on, box);
  bind->Bind(speed, combo, caption, shell::ComboChoice::Index);
  return panel;
}

}  // namespace

TfSetRS::TfSetRS(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), form_(ctx.Part<SetRSForm>()), bind_(new shell::RecordBinder(form_.Record(), this)) {
  using R = SetRSRecord;
  setObjectName(QStringLiteral("fSetRS"));
  resize(460, 170);
  auto* l = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  // The actions start with empty text; the Bind calls below tie them to the record.
  auto* write = menu->addAction(QString());
  auto* exit = menu->addAction(QString());
  l->setMenuBar(menu);
  auto* version = new QLabel(this);
  version->setAlignment(Qt::AlignCenter);
  l->addWidget(version, 1);
  auto* base = new QWidget(this);
  auto* bl = new QVBoxLayout(base);
  bl->addWidget(PortPanel(base, bind_, QStringLiteral("pRS_Cor"), R::Label1, R::chRS_Cor, R::cbRS_Cor));
  bl->addWidget(PortPanel(base, bind_, QStringLiteral("pRS_SeA"), R::Label2, R::chRS_SeA, R::cbRS_SeA));
  l->addWidget(base, 1);
  bind_->Bind(version, R::lContrVers);
  // Both port rows sit in one container, so the single pBaza flag shows or hides them together.
  bind_->BindVisible(base, R::pBaza);
  bind_->Bind(write, R::N2);
  bind_->Bind(exit, R::mExit);
  bind_->BindWindow(this, R::fSetRS);
  connect(write, &QAction::triggered, this, [this] { form_.Write(); });
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  // Comes last because the record may change while the form opens, and the bindings must already
  // be there to show it.
  form_.Open();
}

// The menu's exit, Esc and the title bar's close button all end up here through reject(), so the
// form is closed on each of these ways out.
void TfSetRS::done(int result) {
  form_.Close();
  QDialog::done(result);
}

// The mode is passed to the work object untouched. The window has no button: it ends when the work
// object emits Closed, or by a key that KeyDown acts on.
TfWrRd_uVor::TfWrRd_uVor(shell::AppContext& ctx, int mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), work_(ctx.Part<WrRdUvor>()),
      bind_(new shell::RecordBinder(work_.Record(), this)) {
  using R = WrRdUvorRecord;
  setObjectName(QStringLiteral("fWrRd_uVor"));
  setFixedSize(360, 100);
  auto* l = new QVBoxLayout(this);
  auto* banner = new QLabel(this);
  auto* bar = new QProgressBar(this);
  bar->setRange(0, R::kBarMax);
  bar->setTextVisible(false);
  auto* stop = new QLabel(this);
  l->addWidget(banner);
  l->addWidget(bar);
  l->addWidget(stop);
  bind_->BindValue(banner, R::lBaner);
  bind_->BindVisible(bar, R::prBar);
  bind_->BindValue(stop, R::lExit);
  WrRdUvorRecord& rec = work_.Record();
  // With the bar as context object the connection ends when the bar is destroyed. QProgressBar
  // ignores a value outside its range, so the record has to count from 0 to kBarMax.
  connect(&rec, &R::Changed, bar, [&rec, bar](int id) {
    if (id == R::prBar) bar->setValue(int(rec.Value(id)));
    if (id == R::lBaner) bar->setAccessibleName(rec.Text(id));
  });
  connect(&work_, &WrRdUvor::Closed, this, &QDialog::accept);
  work_.Open(mode);
}

void TfWrRd_uVor::keyPressEvent(QKeyEvent* event) {
  // Translates to the codes KeyDown takes: F10 gives 121, Space 32, anything else 0, which skips
  // the call.
  const int key = event->key() == Qt::Key_F10 ? 121 : event->key() == Qt::Key_Space ? 32 : 0;
  if (key && work_.KeyDown(key)) return;
  // Swallows Esc, which QDialog would otherwise turn into reject(), closing the window in the
  // middle of a request.
  if (event->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(event);
}

void TfWrRd_uVor::done(int result) {
  work_.Close();
  QDialog::done(result);
}

TfKronT::TfKronT(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), form_(ctx.Part<KronTForm>()), bind_(new shell::RecordBinder(form_.Record(), this)) {
  using R = KronTRecord;
  setObjectName(QStringLiteral("fKronT"));
  resize(380, 220);
  auto* l = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  auto* ports = menu->addAction(QString());
  auto* exit = menu->addAction(QString());
  l->setMenuBar(menu);
  auto* base = new QWidget(this);
  auto* form = new QFormLayout(base);
  auto* lAddress = new QLabel(base);
  auto* address = new QSpinBox(base);
  // A QSpinBox clamps what it is given: a stored 0 would show as 1 and 300 as 254. The caption
  // text in kCapTabKronT names the same limits, so change both together.
  address->setRange(1, 254);
  auto* lCode = new QLabel(base);
  auto* code = new QLineEdit(base);
  auto* lPassword = new QLabel(base);
  auto* password = new QLineEdit(base);
  password->setEchoMode(QLineEdit::Password);
  // The first pair spells out its type so that the whole list holds QWidget pointers, although the
  // editors are a spin box and two line edits.
  for (auto [label, edit] : {std::pair<QLabel*, QWidget*>{lAddress, address}, {lCode, code}, {lPassword, password}}) {
    label->setBuddy(edit);
    form->addRow(label, edit);
  }
  auto* buttons = new QHBoxLayout;
  auto* read = new QPushButton(base);
  auto* write = new QPushButton(base);
  buttons->addWidget(read);
  buttons->addWidget(write);
  form->addRow(buttons);
  auto* wait = new QLabel(this);
  wait->setAlignment(Qt::AlignCenter);
  l->addWidget(base, 1);
  l->addWidget(wait, 1);
  bind_->Bind(lAddress, R::lArdWQP);
  bind_->Bind(address, R::seArdWQP, lAddress);
  bind_->Bind(code, R::leCodeIdentif, lCode);
  bind_->Bind(password, R::lePassWord, lPassword);
  bind_->Bind(read, R::bRdPar, [this] { form_.Read(); });
  bind_->Bind(write, R::bWrPar, [this] { form_.Write(); });
  bind_->BindVisible(base, R::pBaza);
  bind_->Bind(wait, R::pWait);
  bind_->Bind(ports, R::RS2321);
  bind_->Bind(exit, R::N1);
  bind_->BindWindow(this, R::fKronT);
  KronTRecord& rec = form_.Record();
  // The code and password captions are stored under the ids of their edit fields, so they are
  // copied to the labels here. The address label has an id of its own, lArdWQP, and is bound
  // directly.
  connect(&rec, &R::Changed, this, [&rec, lCode, lPassword](int id) {
    if (id == R::leCodeIdentif) lCode->setText(rec.Caption(id));
    if (id == R::lePassWord) lPassword->setText(rec.Caption(id));
  });
  connect(ports, &QAction::triggered, this, [this] { form_.PortsClick(); });
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  // The form can ask to be closed; the request takes the same reject() and done() path as the exit
  // menu.
  connect(&form_, &KronTForm::CloseRequested, this, &QDialog::reject);
  form_.Open();
}

void TfKronT::done(int result) {
  form_.Close();
  QDialog::done(result);
}

TfUVOR::TfUVOR(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ctx_(ctx),
      bar_(ctx.Part<UvorToolbar>()), bind_(new shell::RecordBinder(bar_.Record(), this)) {
  using R = UvorToolbarRecord;
  setObjectName(QStringLiteral("fUVOR"));
  // Places the bar at the top edge of the screen, at the left offset kept in the shell state.
  move(ctx.shell.FormLeft, 0);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(2, 2, 2, 2);
  auto* tools = new QWidget(this);
  tools->setObjectName(QStringLiteral("TB_uVor"));
  auto* tl = new QHBoxLayout(tools);
  tl->setContentsMargins(0, 0, 0, 0);
  // The order of this list is the order of the buttons on the bar. Each id serves both as the
  // record binding and as the argument of Click, so a new button needs only its id here.
  const R::Id buttons[] = {R::TB_CallUp, R::TB_ClosePhone, R::TB_EditPhone, R::tbModem, R::tbCSD_GPRS,
                           R::TB_Kron,   R::TB_InitRS,     R::TB_Help,      R::TB_PO};
  for (R::Id id : buttons) {
    auto* b = new QToolButton(tools);
    b->setMinimumSize(49, 31);
    tl->addWidget(b);
    // The id is captured by value because the loop variable is gone by the time the button is
    // clicked.
    bind_->Bind(b, id, [this, id] { bar_.Click(id); });
  }
  auto* exit = new QToolButton(tools);
  exit->setMinimumSize(49, 31);
  tl->addWidget(exit);
  // Exit stays out of the list because it does not go through Click: it rejects the dialogue, and
  // done() then closes the tool bar object.
  bind_->Bind(exit, R::TB_Exit, [this] { reject(); });
  l->addWidget(tools);
  bind_->BindWindow(this, R::fUVOR);
  bar_.Open();
}

void TfUVOR::done(int result) {
  bar_.Close();
  QDialog::done(result);
}

}  // namespace devices
