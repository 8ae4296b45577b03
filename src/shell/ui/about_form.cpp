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
#include "shell/main_state.h"
#include "shell/startup_calls.h"

namespace shell {

const QString TAboutForm::kMailAddress = QStringLiteral("tavo@example.org");
const QString TAboutForm::kWebAddress = QStringLiteral("https://www.example.org/tavo");

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignCenter);
  label->setAccessibleName(text);
  return label;
}

void SetCaption(QWidget* w, const QString& text) {
  if (auto* label = qobject_cast<QLabel*>(w)) label->setText(text);
  if (auto* button = qobject_cast<QPushButton*>(w)) button->setText(text);
  w->setAccessibleName(text);
}

QPushButton* MakeLink(QWidget* parent, const char* name, const QString& text, const QString& hint) {
  auto* link = new QPushButton(text, parent);
  link->setObjectName(name);
  link->setFlat(true);
  link->setCursor(Qt::PointingHandCursor);
  link->setToolTip(hint);
  link->setAccessibleName(text);
  link->setAutoDefault(false);
  link->setStyleSheet(QStringLiteral("QPushButton { color: #0b4f9c; text-decoration: underline; border: none; }"));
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

  Label5 = MakeLabel(frame, "Label5", QStringLiteral("Программное обеспечение"));
  Label6 = MakeLabel(frame, "Label6", QStringLiteral("КОРРЕКТОР\nОБЪЕМА ГАЗА"));
  QFont strong = Label6->font();
  strong.setBold(true);
  strong.setPointSize(strong.pointSize() + 3);
  Label6->setFont(strong);
  Label_versPr = MakeLabel(frame, "Label_versPr", QStringLiteral("Версия 3.66"));
  Label1 = MakeLabel(frame, "Label1", QStringLiteral(" WinXP, Win7,Win8,Win10"));
  file_exe = MakeLabel(frame, "file_exe", QStringLiteral("EXE-файл: \"uVor.exe\""));
  address = MakeLabel(frame, "address", QStringLiteral("Проект Tavo, свободное программное обеспечение"));
  Label2 = MakeLabel(frame, "Label2", QString());
  Label2->hide();
  l_http = MakeLink(frame, "l_http", QStringLiteral("E-mail: ") + kMailAddress, kMailAddress);
  l_mail = MakeLink(frame, "l_mail", kWebAddress, kWebAddress);
  for (QWidget* w : {static_cast<QWidget*>(Label5), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Label_versPr),
                     static_cast<QWidget*>(Label1), static_cast<QWidget*>(file_exe), static_cast<QWidget*>(address),
                     static_cast<QWidget*>(Label2)})
    layout->addWidget(w);
  layout->addWidget(l_http, 0, Qt::AlignHCenter);
  layout->addWidget(l_mail, 0, Qt::AlignHCenter);
  layout->addSpacing(8);

  OKButton = new QPushButton(QStringLiteral("ДА"), frame);
  OKButton->setObjectName("OKButton");
  OKButton->setCursor(Qt::PointingHandCursor);
  OKButton->setDefault(true);
  OKButton->setMinimumWidth(96);
  OKButton->setAccessibleName(OKButton->text());
  layout->addWidget(OKButton, 0, Qt::AlignHCenter);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(l_http, &QPushButton::clicked, this, [this] { OpenHint(l_http); });
  connect(l_mail, &QPushButton::clicked, this, [this] { OpenHint(l_mail); });

  tInit.setInterval(50);
  connect(&tInit, &QTimer::timeout, this, [this] {
    tInit.stop();
    SetAboutCaptions();
  });
  tInit.start();
}

void TAboutForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormShow();
  adjustSize();
  CenterOnScreen(this);
  OKButton->setFocus();
}

void TAboutForm::FormShow() {
  const quint8 edition = ctx_.shell.ProgEdition;
  if (edition == 10) {
    SetCaption(Label6, QStringLiteral("uVor"));
    for (QWidget* w : {static_cast<QWidget*>(Image1), static_cast<QWidget*>(address), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(l_http), static_cast<QWidget*>(l_mail)})
      w->hide();
    return;
  }
  SetCaption(Label6, edition == 3 ? CaptionOr(ctx_, "EditionMenuCaps", 1, QStringLiteral("ПЛХ"))
                                  : CaptionOr(ctx_, "EditionMenuCaps", 21, Label6->text()));
}

void TAboutForm::SetAboutCaptions() {
  setWindowTitle(CaptionOr(ctx_, "AboutCaps", 0, windowTitle()));
  SetCaption(Label5, CaptionOr(ctx_, "AboutCaps", 1, Label5->text()));
  SetCaption(Label_versPr, CaptionOr(ctx_, "AboutCaps", 2, Label_versPr->text()));
  SetCaption(Label1, CaptionOr(ctx_, "AboutCaps", 4, Label1->text()));
  SetCaption(address, CaptionOr(ctx_, "AboutCaps", 5, address->text()));
  SetCaption(Label2, CaptionOr(ctx_, "AboutCaps", 6, Label2->text()));
  SetCaption(l_http, CaptionOr(ctx_, "AboutCaps", 7, l_http->text()));
  SetCaption(l_mail, CaptionOr(ctx_, "AboutCaps", 8, l_mail->text()));
  SetCaption(OKButton, CaptionOr(ctx_, "AboutCaps", 9, OKButton->text()));
  const auto& exeNames = ctx_.Part<MainState>();
  SetCaption(file_exe, CaptionOr(ctx_, "SensorModeCaps", 21, QStringLiteral("EXE-файл: \"")) +
                           CaptionOr(ctx_, "EditionExeNames", ctx_.shell.ProgEdition, exeNames.OwnExeName) +
                           QStringLiteral("\""));
  adjustSize();
  CenterOnScreen(this);
}

void TAboutForm::OpenHint(QPushButton* label) {
  if (auto& open = ctx_.Part<DesktopServices>().OpenAddress) open(label->toolTip());
}

}  // namespace shell
