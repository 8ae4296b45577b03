/*
 * Runs the dialog that writes a saved parameter set, with SavedSetRun as the state shared with the
 * core. Typed values go into it at once, while timers bring its texts back into the controls. The
 * write button is enabled in two steps: the password is sent, then a poll waits for the access
 * level to reach the configurator's. However the dialog ends, done() stops the timers and the run.
 */
#include "pr_par_window.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "param_dialogs.h"
#include "params/param_state.h"
#include "params/saved_set_program.h"
#include "shell/app_context.h"

namespace params {

namespace {
constexpr int kInitMs = 50;
constexpr int kClockMs = 1000;
constexpr int kContrlParolMs = 50;
constexpr int kRefreshMs = 100;
constexpr int kConfiguratorLevel = 3;

// Ties an edit to one text member of the run through a pointer to member. textEdited fires for
// user input only, so the setText calls of the timers are not written back. The password passes
// nullptr and is read from its edit only when it is sent. The lambda keeps a reference to run,
// which must outlive the edit.
QLineEdit* Edit(QWidget* parent, const char* name, const QString& caption, QString SavedSetRun::*field,
                SavedSetRun& run) {
  auto* e = Named(new QLineEdit(parent), name, caption);
  if (field) QObject::connect(e, &QLineEdit::textEdited, e, [&run, field](const QString& t) { run.*field = t; });
  return e;
}
}  // namespace

TfPrPar::TfPrPar(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ctx_(ctx) {
  SavedSetRun& run = ctx.Part<SavedSetRun>();
  setObjectName("TfPrPar");
  setWindowTitle(QStringLiteral(u"Программирование парам.  из ранее сохраненного файла"));
  setFixedSize(508, 265);
  auto* lay = new QVBoxLayout(this);
  Label_NameParam = Named(new QLabel(this), "Label_NameParam");
  Label_NameParam->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  Label_NameParam->setWordWrap(true);
  Label_NameParam->setMinimumHeight(36);
  lay->addWidget(Label_NameParam);
  if (const auto& make = ctx.Part<PrParPanels>().MakePanel_BD) {
    Panel_BD = make(this);
    lay->addWidget(Panel_BD);
  }

  auto* form = new QFormLayout;
  const QString parol = QStringLiteral(u"Пароль конфигуратора");
  LabeledEdit_Parol = Edit(this, "LabeledEdit_Parol", parol, nullptr, run);
  LabeledEdit_Parol->setEchoMode(QLineEdit::Password);
  LabeledEdit_Parol->setText(ctx.Part<ParamSettings>().DefaultPassText);
  LabeledEdit_Meter = Edit(this, "LabeledEdit_Meter", QStringLiteral(u"Показания счетчика"), &SavedSetRun::meterText, run);
  LabeledEdit_VsumStd =
      Edit(this, "LabeledEdit_VsumStd", QStringLiteral(u"Vстд.ОБЩИЙ(м.куб)"), &SavedSetRun::vstdText, run);
  MaskEdit_Date = Edit(this, "MaskEdit_Date", QStringLiteral(u"Дата"), &SavedSetRun::dateText, run);
  MaskEdit_Date->setInputMask(QStringLiteral("99.99.99"));
  MaskEdit_Time = Edit(this, "MaskEdit_Time", QStringLiteral(u"Время"), &SavedSetRun::timeText, run);
  MaskEdit_Time->setInputMask(QStringLiteral("99:99"));
  form->addRow(parol, LabeledEdit_Parol);
  form->addRow(QStringLiteral(u"Показания счетчика"), LabeledEdit_Meter);
  form->addRow(QStringLiteral(u"Vстд.ОБЩИЙ(м.куб)"), LabeledEdit_VsumStd);
  auto* when = new QHBoxLayout;
  when->addWidget(MaskEdit_Date);
  auto* timeLabel = Named(new QLabel(QStringLiteral(u"Время"), this), "Label2");
  when->addWidget(timeLabel);
  when->addWidget(MaskEdit_Time);
  form->addRow(Named(new QLabel(QStringLiteral(u"Дата"), this), "Label1"), when);
  lay->addLayout(form);
  lay->addStretch();

  auto* buttons = new QHBoxLayout;
  SpeedButton_Parol = Named(new QPushButton(QStringLiteral(u"Пароль"), this), "SpeedButton_Parol", QStringLiteral(u"Пароль"));
  SpeedButton_WrPar = Named(new QPushButton(QStringLiteral(u"Запись"), this), "SpeedButton_WrPar", QStringLiteral(u"Запись"));
  SpeedButton_StopWrPar =
      Named(new QPushButton(QStringLiteral(u"Отмена"), this), "SpeedButton_StopWrPar", QStringLiteral(u"Отмена"));
  SpeedButton_WrPar->setEnabled(false);
  for (QPushButton* b : {SpeedButton_Parol, SpeedButton_WrPar, SpeedButton_StopWrPar}) {
    // Otherwise Enter in one of the edits could click a button.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  lay->addLayout(buttons);
  connect(SpeedButton_Parol, &QPushButton::clicked, this, &TfPrPar::ParolClick);
  connect(SpeedButton_WrPar, &QPushButton::clicked, this, &TfPrPar::WrParClick);
  connect(SpeedButton_StopWrPar, &QPushButton::clicked, this, &QDialog::reject);

  // Lets the run end the dialog. It captures this, so done() has to clear it.
  run.closeWindow = [this] { accept(); };
  Timer_Init.setSingleShot(true);
  Timer_Init.setInterval(kInitMs);
  connect(&Timer_Init, &QTimer::timeout, this, [this] {
    // Fills the run first; the lines below then copy its texts into the edits, whose input masks
    // are already set.
    InitSavedSetWindow(ctx_);
    const SavedSetRun& r = ctx_.Part<SavedSetRun>();
    LabeledEdit_Meter->setText(r.meterText);
    LabeledEdit_VsumStd->setText(r.vstdText);
    MaskEdit_Date->setText(r.dateText);
    MaskEdit_Time->setText(r.timeText);
    // The panel is optional and may be hidden. When it shows, the fixed height grows by its hint:
    // 265 with a hint of 120 gives 385.
    if (Panel_BD && Panel_BD->isVisibleTo(this)) setFixedSize(width(), height() + Panel_BD->sizeHint().height());
  });
  Timer_Init.start();
  Timer_Timer.setInterval(kClockMs);
  connect(&Timer_Timer, &QTimer::timeout, this, [this] {
    // The tick works on the run's timeText, which also holds what the user typed, and the result
    // replaces the text of the edit each second.
    TickSavedSetClock(ctx_);
    MaskEdit_Time->setText(ctx_.Part<SavedSetRun>().timeText);
  });
  Timer_Timer.start();
  Timer_ContrlParol.setInterval(kContrlParolMs);
  // Started by ParolClick once the password has been sent. The test is for equality, so a level
  // other than 3 keeps the poll going and the write button disabled.
  connect(&Timer_ContrlParol, &QTimer::timeout, this, [this] {
    if (ctx_.Part<ParamState>().CorAccessLevel != kConfiguratorLevel) return;
    Timer_ContrlParol.stop();
    SpeedButton_WrPar->setEnabled(true);
  });
  refresh_.setInterval(kRefreshMs);
  connect(&refresh_, &QTimer::timeout, this,
          [this] { Label_NameParam->setText(ctx_.Part<SavedSetRun>().nameParam); });
  refresh_.start();
}

void TfPrPar::ParolClick() {
  // On false nothing changes, and the user can try again with the button still enabled.
  if (!SendConfiguratorPassword(ctx_, LabeledEdit_Parol->text(), LabeledEdit_Parol->accessibleName())) return;
  SpeedButton_Parol->setEnabled(false);
  Timer_ContrlParol.start();
}

void TfPrPar::WrParClick() {
  // The access poll has already stopped by now, so the button stays disabled and one dialog starts
  // at most one write by click.
  SpeedButton_WrPar->setEnabled(false);
  StartSavedSetWrite(ctx_);
}

// Both accept() and reject() end here, so closing by the run, the cancel button or Escape gets the
// same cleanup. The callback is cleared before StopSavedSetRun so that stopping the run cannot
// call accept() and enter done() again.
void TfPrPar::done(int result) {
  for (QTimer* t : {&Timer_Init, &Timer_Timer, &Timer_ContrlParol, &refresh_}) t->stop();
  ctx_.Part<SavedSetRun>().closeWindow = nullptr;
  StopSavedSetRun(ctx_);
  QDialog::done(result);
}

}  // namespace params
