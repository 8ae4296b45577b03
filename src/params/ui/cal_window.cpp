/*
 * Shows two small calibration dialogs. The coefficient window builds its fields empty and fills
 * them from a one-shot timer, using the calibration grid and its current row. The two-point window
 * is a plain frame with three empty panels.
 */
#include "cal_window.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "param_dialogs.h"
#include "params/calibration.h"
#include "shell/app_context.h"

namespace params {

namespace {
constexpr int kInitMs = 100;
}

TfCal_G::TfCal_G(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setObjectName("TfCal_G");
  setWindowTitle(QStringLiteral(u"Запись коэф. калибровки"));
  setFixedSize(335, 172);
  auto* lay = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  ePass = Named(new QLineEdit(this), "ePass", QStringLiteral(u"Пароль"));
  ePass->setEchoMode(QLineEdit::Password);
  eB = Named(new QLineEdit(this), "eB", QStringLiteral(u"Коэфф. B"));
  form->addRow(QStringLiteral(u"Пароль"), ePass);
  form->addRow(QStringLiteral(u"Коэфф. B"), eB);
  lay->addLayout(form);
  lay->addStretch();
  auto* buttons = new QHBoxLayout;
  auto* bWrPar = Named(new QPushButton(QStringLiteral(u"Запись"), this), "bWrPar", QStringLiteral(u"Запись"));
  auto* bExit = Named(new QPushButton(QStringLiteral(u"Отмена"), this), "bExit", QStringLiteral(u"Отмена"));
  // In a QDialog an auto-default button is pressed by Enter. With this off for both buttons, Enter
  // in a field neither closes the window nor presses a button.
  bWrPar->setAutoDefault(false);
  bExit->setAutoDefault(false);
  buttons->addStretch();
  buttons->addWidget(bWrPar);
  buttons->addWidget(bExit);
  lay->addLayout(buttons);
  connect(bExit, &QPushButton::clicked, this, &QDialog::reject);

  tInit.setSingleShot(true);
  tInit.setInterval(kInitMs);
  // Grid and row are read at the tick, 100 ms after construction, so a row change in between still
  // counts. The lambda keeps a reference to the context, which must outlive the window.
  connect(&tInit, &QTimer::timeout, this, [this, &ctx] {
    const CalPage& page = ctx.Part<CalPage>();
    const CalWindowTexts t = CalWindowInit(ctx, page.sgCal, page.row);
    ePass->setText(t.password);
    eB->setText(t.coefB);
  });
  tInit.start();
}

// A key the line edits do not use travels up to the dialog, so Escape pressed inside a field
// arrives here too.
void TfCal_G::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

TfCalTwoP::TfCalTwoP(QWidget* parent) : QDialog(parent) {
  setObjectName("TfCalTwoP");
  setWindowTitle(QStringLiteral("fCalTwoP"));
  setFixedSize(582, 455);
  auto* lay = new QVBoxLayout(this);
  auto* pBaza = Named(new QFrame(this), "pBaza");
  lay->addWidget(pBaza);
  auto* inner = new QVBoxLayout(pBaza);
  // The order of the names is the order on screen from top to bottom, with Panel3 first.
  for (const char* name : {"Panel3", "Panel1", "Panel2"}) {
    auto* panel = Named(new QFrame(pBaza), name);
    panel->setFrameShape(QFrame::StyledPanel);
    inner->addWidget(panel);
  }
}

}  // namespace params
