/*
 * Provides the three modal windows of the memory keys and opens them by class name. The windows
 * show state rather than own it: buttons and keys call the key functions, results land in
 * KeyState, and a repeating timer in each window copies them into the widgets. Spin box edits go
 * the other way, straight into that state. The two reading windows start their work from a
 * single-shot timer, once the event loop runs, and each window calls its key's closing function
 * before the dialog itself closes.
 */
#include "key_windows.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "archives/keys/drn_frames.h"
#include "archives/keys/drn_reader.h"
#include "archives/keys/drn_zone_load.h"
#include "archives/keys/flash_test.h"
#include "archives/keys/key_dispatch.h"
#include "archives/keys/key_hooks.h"
#include "archives/keys/key_state.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/form_opener.h"

namespace archives {

namespace {

// Returns the widget it was given, with its own type, so that creation and naming fit in one
// expression. An empty accessible name leaves the widget's default.
template <class W>
W* Named(W* w, const char* name, const QString& accessible = QString()) {
  w->setObjectName(QLatin1String(name));
  if (!accessible.isEmpty()) w->setAccessibleName(accessible);
  return w;
}

// Ties the caption to its field for keyboard focus and screen readers. Both widgets end up owned
// by the window that holds the grid.
QLabel* Buddy(QGridLayout* grid, int row, const QString& caption, QWidget* field) {
  auto* label = new QLabel(caption);
  label->setBuddy(field);
  shell::NameAfterCaption(field, caption);
  grid->addWidget(label, row, 0);
  grid->addWidget(field, row, 1);
  return label;
}

}  // namespace

TFlash::TFlash(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("Flash");
  setWindowTitle(QStringLiteral(u"Тест ДРН-1 "));
  auto* grid = new QGridLayout(this);
  auto* Label5 = Named(new QLabel(QStringLiteral(u"Внимание !!! После запуска теста \nданные корректора на ДРН-1 стираются")), "Label5");
  grid->addWidget(Label5, 0, 0, 1, 2);
  Gauge1 = Named(new QProgressBar, "Gauge1", QStringLiteral(u"Ход теста"));
  grid->addWidget(Gauge1, 1, 0, 1, 2);
  StaticText3 = Named(new QLabel, "StaticText3");
  Buddy(grid, 2, QStringLiteral(u"Время проверки"), StaticText3);
  SpinEdit1 = Named(new QSpinBox, "SpinEdit1");
  // The range comes before the value: a new spin box stops at 99 and would clip a stored 150.
  SpinEdit1->setRange(0, 250);
  SpinEdit1->setValue(ctx.Part<KeyState>().flash.SpinEdit1);
  Buddy(grid, 3, QStringLiteral(u"Тайм-аут по записи"), SpinEdit1);
  StaticText1 = Named(new QLabel, "StaticText1");
  Buddy(grid, 4, QStringLiteral(u"Сбой канала"), StaticText1);
  StaticText2 = Named(new QLabel, "StaticText2");
  Buddy(grid, 5, QStringLiteral(u"Сбой записи"), StaticText2);
  BitBtn1 = Named(new QPushButton, "BitBtn1");
  BitBtn2 = Named(new QPushButton(QStringLiteral(u"ОТМЕНА")), "BitBtn2");
  grid->addWidget(BitBtn1, 6, 0);
  grid->addWidget(BitBtn2, 6, 1);
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [&ctx](int v) { ctx.Part<KeyState>().flash.SpinEdit1 = v; });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { FlashStartStop(ctx_); Refresh(); });
  connect(BitBtn2, &QPushButton::clicked, this, &TFlash::reject);
  // Only the interval is set here; Refresh starts and stops this timer to follow the flag in
  // FlashState.
  Timer1.setInterval(1000);
  connect(&Timer1, &QTimer::timeout, this, [this] { FlashTimerTick(ctx_); });
  refresh_.setInterval(100);
  connect(&refresh_, &QTimer::timeout, this, &TFlash::Refresh);
  refresh_.start();
  Refresh();
}

void TFlash::Refresh() {
  const FlashState& f = ctx_.Part<KeyState>().flash;
  // The maximum goes first, because a progress bar ignores a value outside its range.
  Gauge1->setMaximum(f.Gauge1Max);
  Gauge1->setValue(f.Gauge1);
  StaticText1->setText(QString::number(f.channelFails));
  StaticText2->setText(QString::number(f.writeFails));
  StaticText3->setText(f.StaticText3);
  // Edits are already stored by the valueChanged handler, so this normally sets an equal value,
  // which emits no signal.
  SpinEdit1->setValue(f.SpinEdit1);
  BitBtn1->setText(f.caption);
  BitBtn1->setAccessibleName(f.caption);
  BitBtn1->setStyleSheet(f.captionRed ? QStringLiteral("color: red") : QString());
  // The isActive test matters: start() on a running timer begins its interval anew, and at one
  // refresh per 100 ms the 1000 ms tick would never come.
  if (f.Timer1 && !Timer1.isActive()) Timer1.start();
  if (!f.Timer1) Timer1.stop();
}

// Enter starts or stops the test wherever the key reaches the dialog; returning here keeps QDialog
// from pressing its default button.
void TFlash::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    FlashStartStop(ctx_);
    Refresh();
    return;
  }
  QDialog::keyPressEvent(e);
}

// The cancel button, Esc and the window's close box all lead here, so the test is told to cancel
// before the dialog goes.
void TFlash::reject() {
  FlashCancel(ctx_);
  QDialog::reject();
}

TZag_Lpt::TZag_Lpt(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("Zag_Lpt");
  setWindowTitle(QStringLiteral(u"ЧТЕНИЕ ЧЕРЕЗ LPT"));
  auto* box = new QVBoxLayout(this);
  Gauge1 = Named(new QProgressBar, "Gauge1", QStringLiteral(u"Ход чтения"));
  // The whole key in bytes: 4 chips of 32768, or 512 blocks of 256.
  Gauge1->setMaximum(131072);
  box->addWidget(Gauge1);
  Panel2 = Named(new QWidget, "Panel2");
  auto* stop = Named(new QPushButton(QStringLiteral(u"Останов")), "SpeedButton1");
  stop->setToolTip(QStringLiteral(u"Останов"));
  (new QVBoxLayout(Panel2))->addWidget(stop);
  // The stop button appears only at access level 5; F10 works without it and does not ask.
  Panel2->setVisible(ctx.shell.AccessLevel == 5);
  box->addWidget(Panel2);
  connect(stop, &QPushButton::clicked, this, [this] {
    // This only raises the flag. The window closes when ZagLptRun returns.
    if (ctx_.ui().Confirm(QStringLiteral(u"Остановить?"))) ctx_.Part<KeyState>().KeyStop = 1;
  });
  refresh_.setInterval(100);
  connect(&refresh_, &QTimer::timeout, this,
          [this] { Gauge1->setValue(qMin(131072, ctx_.Part<KeyState>().KeyBlockNo * 256)); });
  refresh_.start();
  Timer_InitTimer.setSingleShot(true);
  // The 200 ms start lets the window appear first. ZagLptRun is called directly from this handler,
  // so the bar and the stop button respond during it only while events are being processed.
  connect(&Timer_InitTimer, &QTimer::timeout, this, [this] {
    ZagLptRun(ctx_);
    accept();
  });
  Timer_InitTimer.start(200);
}

void TZag_Lpt::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F10 || e->key() == Qt::Key_Space) {
    ctx_.Part<KeyState>().KeyStop = 1;
    return;
  }
  QDialog::keyPressEvent(e);
}

// accept() and reject() both end here, so KeyStop is raised on a normal finish as well, before
// ZagLptClose is called.
void TZag_Lpt::done(int r) {
  ctx_.Part<KeyState>().KeyStop = 1;
  ZagLptClose(ctx_);
  QDialog::done(r);
}

TDRN_8_16::TDRN_8_16(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("DRN_8_16");
  setWindowTitle(QStringLiteral(u"ДРН-1-16"));
  auto* box = new QVBoxLayout(this);
  auto* menu = new QMenuBar(this);
  box->setMenuBar(menu);
  DRN_sost = menu->addAction(QStringLiteral(u"СОСТОЯНИЕ"));
  DRN_Rd = menu->addAction(QStringLiteral(u"ЧТЕНИЕ"));
  DRN_Test = menu->addAction(QStringLiteral(u"ТЕСТ"));
  DRN_Clear = menu->addAction(QStringLiteral(u"СТЕРЕТЬ"));
  QAction* N1 = menu->addAction(QStringLiteral(u"ВЫХОД"));
  DRN_sost->setObjectName("DRN_sost");
  DRN_Rd->setObjectName("DRN_Rd");
  DRN_Test->setObjectName("DRN_Test");
  DRN_Clear->setObjectName("DRN_Clear");
  N1->setObjectName("N1");

  auto* top = new QGridLayout;
  box->addLayout(top);
  LabeledEdit1 = Named(new QLineEdit, "LabeledEdit1");
  LabeledEdit1->setReadOnly(true);
  Buddy(top, 0, QStringLiteral(u"Версия  ДРН"), LabeledEdit1);
  top->addWidget(Named(new QLabel(QStringLiteral(u"ЗОНЫ ЧТЕНИЯ ДРН")), "Label7"), 1, 0, 1, 2);
  SpinEdit1 = Named(new QSpinBox, "SpinEdit1");
  SpinEdit2 = Named(new QSpinBox, "SpinEdit2");
  // The ranges are set before the valueChanged handlers are connected. Raising a new box from 0 to
  // 1 would otherwise overwrite the stored zone, such as the default 16 of SpinEdit2.
  SpinEdit1->setRange(1, 16);
  SpinEdit2->setRange(1, 16);
  Buddy(top, 2, QStringLiteral(u"Зона начала чтения"), SpinEdit1);
  Buddy(top, 3, QStringLiteral(u"Последняя зона"), SpinEdit2);

  auto* zones = new QGridLayout;
  box->addLayout(zones);
  // Indexes run from 0 and names from 1: z = 0 is SpeedButton1 and StaticText1, while LoadDrnZone
  // gets the index 0.
  for (int z = 0; z < 16; ++z) {
    const QByteArray n = QByteArray::number(z + 1);
    zoneNumbers_[z] = new QLabel(QString::number(z + 1));
    zoneButtons_[z] = new QPushButton;
    zoneButtons_[z]->setObjectName("SpeedButton" + n);
    zoneTexts_[z] = new QLabel;
    zoneTexts_[z]->setObjectName("StaticText" + n);
    zones->addWidget(zoneNumbers_[z], z, 0);
    zones->addWidget(zoneButtons_[z], z, 1);
    zones->addWidget(zoneTexts_[z], z, 2);
    connect(zoneButtons_[z], &QPushButton::clicked, this, [this, z] {
      LoadDrnZone(ctx_, z);
      Refresh();
    });
  }
  // Boxes 0-3 stand under the first heading and 4-8 under the second. They are disabled because
  // they only display flags, and the group stays hidden until Refresh finds one set.
  errGroup_ = Named(new QGroupBox(QStringLiteral(u"Ошибки обмена с ДРН")), "GroupBox1");
  auto* errs = new QVBoxLayout(errGroup_);
  errs->addWidget(new QLabel(QStringLiteral(u"Принятая информация от ДРН")));
  for (int i = 0; i < 9; ++i) {
    if (i == 4) errs->addWidget(new QLabel(QStringLiteral(u"Ошибки переданные ДРН")));
    errBoxes_[i] = new QCheckBox(DrnErrBoxCaption(i));
    errBoxes_[i]->setEnabled(false);
    errs->addWidget(errBoxes_[i]);
  }
  errGroup_->setVisible(false);
  box->addWidget(errGroup_);
  Panel5 = Named(new QLabel, "Panel5");
  box->addWidget(Panel5);
  Panel6 = Named(new QWidget, "Panel6");
  auto* p6 = new QHBoxLayout(Panel6);
  Gauge1 = Named(new QProgressBar, "Gauge1", QStringLiteral(u"Ход операции"));
  auto* stop = Named(new QPushButton(QStringLiteral(u"Стоп")), "SpeedButton17");
  p6->addWidget(Gauge1);
  p6->addWidget(stop);
  box->addWidget(Panel6);

  DrnState& d = ctx.Part<KeyState>().drn;
  connect(SpinEdit1, &QSpinBox::valueChanged, this, [&d](int v) { d.view.SpinEdit1 = v; });
  connect(SpinEdit2, &QSpinBox::valueChanged, this, [&d](int v) { d.view.SpinEdit2 = v; });
  connect(DRN_sost, &QAction::triggered, this, [this] { DRN_sostClick(ctx_); });
  connect(DRN_Rd, &QAction::triggered, this, [this] { DRN_RdClick(ctx_); });
  connect(DRN_Test, &QAction::triggered, this, [this] { DRN_TestClick(ctx_); });
  connect(DRN_Clear, &QAction::triggered, this, [this] { DRN_ClearClick(ctx_); });
  connect(N1, &QAction::triggered, this, &TDRN_8_16::reject);
  connect(stop, &QPushButton::clicked, this, [this] { DrnStopClick(ctx_); });
  // This slot and the next hold a pointer to the window, so done() has to empty them.
  d.viewChanged = [this] { Refresh(); };
  // Closing waits 100 ms on Timer7 instead of happening inside the call, giving the caller time to
  // return before done() empties this very slot.
  ctx.Part<KeyHooks>().CloseDrnWindow = [this] { Timer7.start(100); };
  Timer7.setSingleShot(true);
  connect(&Timer7, &QTimer::timeout, this, &TDRN_8_16::accept);
  Timer1.setSingleShot(true);
  connect(&Timer1, &QTimer::timeout, this, [this] { DrnStartUp(ctx_); });
  Timer1.start(100);
  // Picks up changes of the view that were made without a viewChanged call.
  refresh_.setInterval(200);
  connect(&refresh_, &QTimer::timeout, this, &TDRN_8_16::Refresh);
  refresh_.start();
  Refresh();
}

void TDRN_8_16::Refresh() {
  const DrnView& v = ctx_.Part<KeyState>().drn.view;
  LabeledEdit1->setText(v.LabeledEdit1);
  SpinEdit1->setValue(v.SpinEdit1);
  SpinEdit2->setValue(v.SpinEdit2);
  for (int z = 0; z < 16; ++z) {
    // Zones 1-8 are always shown; 9-16 follow the view's flag, each with its number, button and
    // text together.
    const bool shown = z < 8 || v.zones9to16;
    zoneButtons_[z]->setText(v.zones[z].caption);
    zoneButtons_[z]->setAccessibleName(QString::number(z + 1) + " " + v.zones[z].caption);
    zoneButtons_[z]->setEnabled(v.zones[z].enabled);
    zoneTexts_[z]->setText(v.zones[z].text);
    for (QWidget* w : {static_cast<QWidget*>(zoneButtons_[z]), static_cast<QWidget*>(zoneTexts_[z]),
                       static_cast<QWidget*>(zoneNumbers_[z])})
      w->setVisible(shown);
  }
  bool anyErr = false;
  for (int i = 0; i < 9; ++i) {
    errBoxes_[i]->setChecked(v.errBoxes[i]);
    anyErr = anyErr || v.errBoxes[i];
  }
  // Nothing here hides the group again: once an error has appeared it stays in view, even if the
  // boxes are cleared later.
  if (anyErr) errGroup_->setVisible(true);
  Panel5->setVisible(v.Panel5);
  Panel5->setText(v.Panel5Text);
  Panel6->setVisible(v.Panel6);
  // A maximum of 0 would turn the bar into a busy indicator, so at least 1 is used. The value is
  // held to the same limit: 600 of 512 shows as 512.
  Gauge1->setMaximum(qMax(1, v.Gauge1Max));
  Gauge1->setValue(qMin(v.Gauge1, qMax(1, v.Gauge1Max)));
  for (QAction* a : {DRN_sost, DRN_Rd, DRN_Test, DRN_Clear}) a->setVisible(v.deviceItems);
}

// The slots are emptied before DrnClose, so that nothing it sets off can call back into the
// closing window.
void TDRN_8_16::done(int r) {
  ctx_.Part<KeyState>().drn.viewChanged = nullptr;
  ctx_.Part<KeyHooks>().CloseDrnWindow = nullptr;
  DrnClose(ctx_);
  QDialog::done(r);
}

// The name must match exactly, with the leading T that the object names lack. The result tells
// only whether the name is known, not how the dialog ended.
bool OpenKeyWindow(shell::AppContext& ctx, const QString& name, QWidget* owner) {
  if (name == QLatin1String("TFlash")) {
    QPointer<TFlash> w;
    shell::OpenModal(w, owner, ctx);
  } else if (name == QLatin1String("TZag_Lpt")) {
    QPointer<TZag_Lpt> w;
    shell::OpenModal(w, owner, ctx);
  } else if (name == QLatin1String("TDRN_8_16")) {
    QPointer<TDRN_8_16> w;
    shell::OpenModal(w, owner, ctx);
  } else {
    return false;
  }
  return true;
}

}  // namespace archives
