/*
 * Builds the page set-up dialog over PagePrintRecord and starts a one-shot timer that runs
 * PagePrintInit once the event loop is going. Widgets are bound to record items, so captions,
 * values and visibility come from there. The first menu item hands over to PagePrintYes and the
 * second rejects the dialog; CloseRequested from the record accepts it. The font is the exception
 * to the binding: ChangeFont starts from the preview's font in PrintKuRecord and reports the
 * choice through PagePrintFontChosen.
 */
#include "page_print_window.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "reports/page_print_record.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"
#include "shell/ui/record_binder.h"

namespace reports {
namespace {

using P = PagePrintRecord;
constexpr int kInitMs = 200;

// Esc on the change button closes the window without change.
class EscCloses : public QObject {
 public:
  // The dialog is also the parent, so the filter is deleted with it and dialog_ stays valid for
  // the filter's life.
  EscCloses(QDialog* dialog) : QObject(dialog), dialog_(dialog) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      dialog_->reject();
      // The key counts as handled here and does not reach the button or, through it, the dialog.
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QDialog* dialog_;
};

}  // namespace

TPagePrint::TPagePrint(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), bind_(new shell::RecordBinder(ctx.Part<P>(), this)) {
  P& rec = ctx.Part<P>();
  bind_->BindWindow(this, P::TPagePrint);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  for (P::Id id : {P::N1, P::N2}) {
    QAction* a = bar->addAction(QString());
    bind_->Bind(a, id);
    connect(a, &QAction::triggered, this, [this, id] {
      if (id == P::N1) PagePrintYes(ctx_);
      else reject();
    });
  }
  layout->setMenuBar(bar);

  auto* title = new QLabel(this);
  bind_->Bind(title, P::Label1);
  layout->addWidget(title);

  auto* font = new QGroupBox(this);
  bind_->Bind(font, P::GroupBox1);
  auto* fl = new QGridLayout(font);
  const std::pair<P::Id, P::Id> values[] = {{P::Label6, P::StaticText1}, {P::Label8, P::StaticText2}};
  // The row counter runs on after the two value lines, which puts both font buttons side by side
  // in row 2.
  int row = 0;
  for (const auto& [caption, value] : values) {
    auto* c = new QLabel(font);
    bind_->Bind(c, caption);
    auto* v = new QLabel(font);
    bind_->BindValue(v, value);
    fl->addWidget(c, row, 0);
    fl->addWidget(v, row, 1);
    ++row;
  }
  auto* change = new QPushButton(font);
  // Push buttons in a dialog are auto-default; switched off here so that Enter does not open the
  // font dialog.
  change->setAutoDefault(false);
  bind_->Bind(change, P::BitBtn1, [this] { ChangeFont(); });
  change->installEventFilter(new EscCloses(this));
  fl->addWidget(change, row, 0);
  auto* freeMono = new QPushButton(font);
  bind_->Bind(freeMono, P::BitBtn_FreeMono);
  fl->addWidget(freeMono, row, 1);
  layout->addWidget(font);

  auto* margins = new QGridLayout;
  const std::pair<P::Id, P::Id> spins[] = {{P::Label7, P::SpinEdit2}, {P::Label4, P::SpinEdit3}, {P::Label5, P::SpinEdit4}};
  row = 0;
  for (const auto& [caption, spin] : spins) {
    auto* c = new QLabel(this);
    auto* s = new QSpinBox(this);
    // Set before binding because a spin box starts with the range 0 to 99 and clamps values to the
    // range it has.
    s->setRange(0, 20);
    bind_->Bind(c, caption);
    bind_->Bind(s, spin, c);
    margins->addWidget(c, row, 0);
    margins->addWidget(s, row, 1);
    ++row;
  }
  layout->addLayout(margins);

  auto* totals = new QGroupBox(this);
  auto* tl = new QVBoxLayout(totals);
  auto* totalsCaption = new QLabel(totals);
  bind_->Bind(totalsCaption, P::Label2);
  tl->addWidget(totalsCaption);
  for (P::Id id : {P::RadioButton1, P::RadioButton2}) {
    auto* r = new QRadioButton(totals);
    // The record keeps a separate checked flag for each radio button, so choosing one has to clear
    // the other there. The lambda holds the record by reference, which must therefore outlive the
    // window.
    bind_->Bind(r, id, [&rec, id] { rec.SetChecked(id == P::RadioButton1 ? P::RadioButton2 : P::RadioButton1, false); });
    tl->addWidget(r);
  }
  // The group box itself is not bound, so its spoken name is copied by hand, here and again after
  // initialisation.
  totals->setAccessibleName(rec.Caption(P::Label2));
  layout->addWidget(totals);

  auto* lang = new QGroupBox(this);
  bind_->BindVisible(lang, P::Panel3);
  auto* ll = new QVBoxLayout(lang);
  auto* langCaption = new QLabel(lang);
  bind_->Bind(langCaption, P::Label3);
  ll->addWidget(langCaption);
  for (P::Id id : {P::RadioButton3, P::RadioButton4}) {
    auto* r = new QRadioButton(lang);
    bind_->Bind(r, id);
    ll->addWidget(r);
  }
  layout->addWidget(lang);
  layout->addStretch();

  connect(&rec, &P::CloseRequested, this, &QDialog::accept);
  Timer1.setObjectName(QStringLiteral("Timer1"));
  Timer1.setInterval(kInitMs);
  Timer1.setSingleShot(true);
  // PagePrintInit may change the caption of Label2, so the spoken name is read again after it.
  connect(&Timer1, &QTimer::timeout, this, [this, totals] {
    PagePrintInit(ctx_);
    totals->setAccessibleName(ctx_.Part<P>().Caption(P::Label2));
  });
  Timer1.start();
  resize(520, 460);
}

void TPagePrint::showEvent(QShowEvent* event) {
  // Puts the window at the top of the screen, at the left offset shared through the shell state,
  // before it appears.
  move(ctx_.shell.FormLeft, 0);
  QDialog::showEvent(event);
}

void TPagePrint::ChangeFont() {
  const PreviewLines& preview = ctx_.Part<PrintKuRecord>().RichEdit1Lines;
  QFont start(preview.FontName());
  start.setPointSize(preview.FontSize());
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, start, this);
  // A cancelled font dialog leaves ok false, and the preview and the record keep their font.
  if (ok) PagePrintFontChosen(ctx_, chosen.family(), chosen.pointSize());
}

}  // namespace reports
