/*
 * Shows SelecRdRecord as a dialog and passes the chosen number of days back to it. An edit in the
 * spin box goes to SelecRdSpinEdit1Change, and ShowRecord then copies the record into the widgets;
 * the record's Changed signal leads to the same ShowRecord. BitBtn2 runs its handler and accepts,
 * BitBtn1 only rejects. A one-shot timer runs SelecRdTimer1Timer after the dialog has been built.
 */
#include "selec_rd_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "archives/classic/selec_rd.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/form_opener.h"

namespace archives {

namespace {

// The object name is also the key of the control in the record, so it must match the name the
// record uses. The caption is not the label's text: ShowRecord fills that in later.
QLabel* MakeText(QWidget* parent, const QString& name, const SelecRdRecord& rec) {
  auto* text = new QLabel(parent);
  text->setObjectName(name);
  text->setFrameShape(QFrame::Panel);
  text->setFrameShadow(QFrame::Sunken);
  text->setAlignment(Qt::AlignCenter);
  shell::ShowsValue(text, rec.Caption(name));
  return text;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const SelecRdRecord& rec) {
  auto* button = new QPushButton(rec.Caption(name), parent);
  button->setObjectName(name);
  button->setAccessibleName(rec.Caption(name));
  return button;
}

}  // namespace

// rec_ refers to the context's own record, not to a copy, so the choice outlasts the dialog and
// PlanSelRead can read the days from it.
TSelecRd::TSelecRd(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx), rec_(ctx.Part<SelecRdRecord>()) {
  setObjectName(QStringLiteral("TSelecRd"));
  setWindowTitle(QStringLiteral("ВЫБОРОЧНОЕ ЧТЕНИЕ"));

  StaticText3 = MakeText(this, QStringLiteral("StaticText3"), rec_);
  StaticText1 = MakeText(this, QStringLiteral("StaticText1"), rec_);
  StaticText2 = MakeText(this, QStringLiteral("StaticText2"), rec_);
  // The numbering does not follow the screen: StaticText3 stands on the left under the start
  // heading, StaticText1 on the right under the end heading, with StaticText2 below it.
  auto* startHead = new QLabel(rec_.Caption("StaticText3"), this);
  startHead->setObjectName(QStringLiteral("Label1"));
  startHead->setBuddy(StaticText3);
  auto* endHead = new QLabel(rec_.Caption("StaticText1"), this);
  endHead->setObjectName(QStringLiteral("Label2"));
  endHead->setBuddy(StaticText1);

  SpinEdit1 = new QSpinBox(this);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  // The range has to be set before ShowRecord, because setValue clamps to the range in force,
  // which is 0 to 99 in a new QSpinBox.
  SpinEdit1->setRange(kSelDaysMin, kSelDaysMax);
  SpinEdit1->setAccessibleName(rec_.Caption("SpinEdit1"));
  auto* daysLabel = new QLabel(rec_.Caption("SpinEdit1"), this);
  daysLabel->setObjectName(QStringLiteral("Label3"));
  daysLabel->setBuddy(SpinEdit1);

  BitBtn2 = MakeButton(this, QStringLiteral("BitBtn2"), rec_);
  BitBtn1 = MakeButton(this, QStringLiteral("BitBtn1"), rec_);
  // Makes Enter work as a click on BitBtn2.
  BitBtn2->setDefault(true);

  auto* dates = new QGridLayout;
  dates->addWidget(startHead, 0, 0, Qt::AlignCenter);
  dates->addWidget(endHead, 0, 1, Qt::AlignCenter);
  dates->addWidget(StaticText3, 1, 0);
  dates->addWidget(StaticText1, 1, 1);
  dates->addWidget(StaticText2, 2, 1);
  auto* days = new QHBoxLayout;
  days->addWidget(daysLabel);
  days->addWidget(SpinEdit1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(dates);
  layout->addLayout(days);
  layout->addLayout(buttons);

  // The first fill comes before the editor's signals are connected, so it cannot be taken for an
  // edit by the user.
  ShowRecord();
  connect(&rec_, &shell::ControlRecord::Changed, this, &TSelecRd::ShowRecord);
  // One edit can arrive through both connections below, and setValue in ShowRecord raises the
  // signals again. The comparison ends this: if the record has taken over "7", a second report of
  // "7" returns at once.
  const auto countEdited = [this](const QString& text) {
    if (text == rec_.Text("SpinEdit1")) return;
    SelecRdSpinEdit1Change(ctx_, text);
    ShowRecord();  // a count set back to its old value changes no record state
  };
  // The spin box tells value changes; its editor also tells an emptied field.
  connect(SpinEdit1, &QSpinBox::textChanged, this, countEdited);
  connect(SpinEdit1->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, countEdited);
  // The handler runs before accept, so its work is done before the modal call can return to the
  // caller.
  connect(BitBtn2, &QPushButton::clicked, this, [this] {
    SelecRdBitBtn2Click(ctx_);
    accept();
  });
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);

  Timer1.setObjectName(QStringLiteral("Timer1"));
  Timer1.setInterval(kSelecRdTimerMs);
  Timer1.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, [this] {
    Timer1.stop();
    SelecRdTimer1Timer(ctx_);
  });
  Timer1.start();
}

void TSelecRd::ShowRecord() {
  StaticText1->setText(rec_.Text("StaticText1"));
  StaticText2->setText(rec_.Text("StaticText2"));
  StaticText2->setVisible(rec_.Visible("StaticText2"));
  StaticText3->setText(rec_.Text("StaticText3"));
  // The editor is touched only if its text differs from the record. An emptied field that the
  // record also holds as empty stays empty while the user types, and a count the record did not
  // take over is replaced by the record's value.
  if (SpinEdit1->text() != rec_.Text("SpinEdit1")) SpinEdit1->setValue(int(rec_.Value("SpinEdit1")));
}

void ShowSelecRd(shell::AppContext& ctx, QWidget* owner) {
  QPointer<TSelecRd> window;
  shell::OpenModal(window, owner, ctx);
}

}  // namespace archives
