/*
 * Builds the About dialog, fills it from the caption tables in the interface language and adapts
 * it to the edition when it is shown. The constructor creates the controls and sets the captions,
 * and a 50 ms timer sets them again once the event loop runs. Label6 stands apart from that shared
 * filling: its text depends on the edition and is set on show. A contact button carries its bare
 * address in its tool tip, and a click takes the address from there.
 */
#include "about_form.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop_services.h"
#include "panels.h"
#include "pictures.h"
#include "window_place.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"

namespace shell {

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

// Sets a caption; a carriage return inside it breaks the line, as the tables mean it.
void SetCaption(QWidget* w, QString text) {
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
  if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(text);
  // A widget that is neither a label nor a push button gets the accessible name alone.
  w->setAccessibleName(text);
}

QPushButton* MakeLink(QWidget* parent, const char* name) {
  auto* link = new QPushButton(parent);
  link->setObjectName(name);
  link->setFlat(true);
  // Push buttons in a dialog are auto-default, so without this a focused link would take the Enter
  // key from OKButton.
  link->setAutoDefault(false);
  return link;
}

}  // namespace

TAboutForm::TAboutForm(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx) {
  setObjectName("TAboutForm");
  setWindowTitle(QStringLiteral("О программе "));
  QFrame* frame = FillWithPanel(this, new QFrame(this));

  auto* layout = new QVBoxLayout(frame);
  layout->setContentsMargins(14, 14, 14, 12);
  layout->setSpacing(4);
  Image1 = new QLabel(frame);
  Image1->setObjectName("Image1");
  Image1->setPixmap(MainPicture(QSize(380, 110)));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setAccessibleName(QStringLiteral("ТАВО"));
  layout->addWidget(Image1);
  layout->addSpacing(6);

  Label5 = MakeLabel(frame, "Label5");
  Label6 = MakeLabel(frame, "Label6");
  QFont strong = Label6->font();
  strong.setBold(true);
  strong.setPointSize(strong.pointSize() + 3);
  Label6->setFont(strong);
  Label_versPr = MakeLabel(frame, "Label_versPr");
  Label1 = MakeLabel(frame, "Label1");
  file_exe = MakeLabel(frame, "file_exe");
  address = MakeLabel(frame, "address");
  Label2 = MakeLabel(frame, "Label2");
  // Hidden, it still gets its caption and its place in the layout, but takes up no room.
  Label2->hide();
  l_http = MakeLink(frame, "l_http");
  l_mail = MakeLink(frame, "l_mail");
  for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label_versPr),
                     static_cast<QWidget*>(Label1), static_cast<QWidget*>(file_exe), static_cast<QWidget*>(address),
                     static_cast<QWidget*>(Label2)})
    layout->addWidget(w);
  layout->addWidget(l_http, 0, Qt::AlignHCenter);
  layout->addWidget(l_mail, 0, Qt::AlignHCenter);
  layout->addSpacing(8);

  OKButton = new QPushButton(frame);
  OKButton->setObjectName("OKButton");
  OKButton->setCursor(Qt::PointingHandCursor);
  OKButton->setDefault(true);
  OKButton->setMinimumWidth(96);
  layout->addWidget(OKButton, 0, Qt::AlignHCenter);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(l_http, &QPushButton::clicked, this, [this] { OpenHint(l_http); });
  connect(l_mail, &QPushButton::clicked, this, [this] { OpenHint(l_mail); });

  SetAboutCaptions();
  tInit.setInterval(50);
  connect(&tInit, &QTimer::timeout, this, [this] {
    // The timer repeats by default; stopping it here keeps this to one tick.
    tInit.stop();
    SetAboutCaptions();
  });
  tInit.start();
}

// The order matters: FormShow settles what is visible, adjustSize fits the window to that, and
// only then is its size right for centring. The focus goes to OKButton last, so it does not start
// on a contact link.
void TAboutForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
  adjustSize();
  CenterOnScreen(this);
  OKButton->setFocus();
}

// Edition 10 shows the fixed text "uVor" and loses the picture, the address and the contacts;
// SetAboutCaptions may still set their texts but never shows them again. Otherwise the text is
// entry 1 for edition 3 and entry 21 for the rest, so edition 0 gets entry 21.
void TAboutForm::FormShow() {
  const quint8 edition = ctx_.shell.ProgEdition;
  if (edition == 10) {
    SetCaption(Label6, QStringLiteral("uVor"));
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(address), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(l_http), static_cast<QWidget*>(l_mail)})
      w->hide();
    return;
  }
  SetCaption(Label6, EditionMenuCaps.Text(edition == 3 ? 1 : 21, ctx_.shell.LangUI));
}

void TAboutForm::SetAboutCaptions() {
  const quint8 lang = ctx_.shell.LangUI;
  setWindowTitle(AboutCaps.Text(0, lang));
  SetCaption(Label5, AboutCaps.Text(1, lang));
  SetCaption(Label_versPr, AboutCaps.Text(2, lang));
  SetCaption(Label1, AboutCaps.Text(4, lang));
  SetCaption(address, AboutCaps.Text(5, lang));
  SetCaption(Label2, AboutCaps.Text(6, lang));
  SetContact(l_http, AboutCaps.Text(7, lang));
  SetContact(l_mail, AboutCaps.Text(8, lang));
  SetCaption(OKButton, AboutCaps.Text(9, lang));
  SetCaption(file_exe, SensorModeCaps.Text(21, lang) + EditionExeNames.Text(ctx_.shell.ProgEdition) + QStringLiteral("\""));
  // False during the call from the constructor, where showEvent does the sizing later. When the
  // timer ticks with the dialog on screen, new texts may need another size, so the window is
  // fitted and centred again.
  if (isVisible()) {
    adjustSize();
    CenterOnScreen(this);
  }
}

// Only the first colon cuts, so "Web: a:b" gives "a:b". Without a colon indexOf gives -1, mid
// starts at 0 and the whole trimmed caption counts as the address.
QString TAboutForm::ContactAddress(const QString& caption) {
  const int colon = caption.indexOf(QLatin1Char(':'));
  const QString address = caption.mid(colon + 1).trimmed();
  return address == QLatin1String("-") ? QString() : address;
}

// A contact with an address is a link that opens it; one without is plain text.
void TAboutForm::SetContact(QPushButton* label, const QString& caption) {
  SetCaption(label, caption);
  const QString address = ContactAddress(caption);
  label->setToolTip(address);
  label->setCursor(address.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
  // NoFocus takes a contact without an address out of the Tab order.
  label->setFocusPolicy(address.isEmpty() ? Qt::NoFocus : Qt::StrongFocus);
  label->setStyleSheet(address.isEmpty()
                           ? QStringLiteral("QPushButton { border: none; }")
                           : QStringLiteral("QPushButton { color: #0b4f9c; text-decoration: underline; border: none; }"));
}

// An empty tool tip marks a contact without an address, and its click does nothing. The slot is
// tested before the call because it may be unfilled, and its answer is not used.
void TAboutForm::OpenHint(QPushButton* label) {
  const QString address = label->toolTip();
  if (address.isEmpty()) return;
  if (auto& open = ctx_.Part<DesktopServices>().OpenAddress) open(address);
}

}  // namespace shell
