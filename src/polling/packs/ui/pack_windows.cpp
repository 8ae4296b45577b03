/*
 * Shows the progress of two long jobs in modal windows and registers their openers. TfWR_fBD packs
 * or unpacks in small steps, one per timer tick, so the event loop runs between them; its stop
 * controls set PackStop and leave the closing to Step. TfDirSynch makes the whole synchronisation
 * in one call and handles events from the progress callback instead. It then starts the
 * countdowns, and the caller gets the outcome from SynchState, not from the dialog.
 */
#include "pack_windows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "group_pack_windows.h"
#include "polling/packs/cor_pack.h"
#include "polling/packs/dir_synch.h"
#include "polling/packs/group_pack_run.h"
#include "polling/packs/synch_countdown.h"
#include "polling/packs/synch_state.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/ui/form_opener.h"

namespace polling {
namespace {

QLabel* ValueLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setAccessibleName(text);
  return l;
}

QProgressBar* GreenGauge(const QString& name, const QString& caption, int max, QWidget* parent) {
  auto* g = new QProgressBar(parent);
  g->setObjectName(name);
  g->setRange(0, max);
  g->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: green; }"));
  g->setAccessibleName(caption);
  return g;
}

}  // namespace

TfWR_fBD::TfWR_fBD(shell::AppContext& ctx, quint8 mode, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx), mode_(mode) {
  setObjectName(QStringLiteral("TfWR_fBD"));
  auto* layout = new QVBoxLayout(this);
  Label1 = ValueLabel(QStringLiteral("Label1"),
                      mode == 0 ? QStringLiteral(u"подготовка файлов базы данных \"упаковка\"")
                                : QStringLiteral(u"подготовка файлов базы данных \"распаковка\""),
                      this);
  Gauge1 = GreenGauge(QStringLiteral("Gauge1"), Label1->text(), 25, this);
  Label_Hint = ValueLabel(QStringLiteral("Label_Hint"), QStringLiteral(u"Останов  - клавиша   \"F10\" или \"Space\""), this);
  BitBtn_Exit = new QPushButton(QStringLiteral(u"Выход"), this);
  BitBtn_Exit->setObjectName(QStringLiteral("BitBtn_Exit"));
  BitBtn_Exit->setAccessibleName(BitBtn_Exit->text());
  // Without focus the button cannot take Space as a click, so the key reaches keyPressEvent.
  BitBtn_Exit->setFocusPolicy(Qt::NoFocus);
  // A braced list in a range-for needs one element type, hence the casts.
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Gauge1), static_cast<QWidget*>(Label_Hint),
                     static_cast<QWidget*>(BitBtn_Exit)})
    layout->addWidget(w);
  connect(BitBtn_Exit, &QPushButton::clicked, this, [this] {
    // This is only a request: the window stays until a step returns false.
    if (ctx_.ui().Confirm(QStringLiteral(u"Остановить?"))) ctx_.Part<PackState>().PackStop = 1;
  });
  Timer_StepPack = new QTimer(this);
  Timer_StepPack->setObjectName(QStringLiteral("Timer_StepPack"));
  Timer_StepPack->setInterval(50);
  connect(Timer_StepPack, &QTimer::timeout, this, &TfWR_fBD::Step);
  // The job is set up before the first step can run; the timer fires only once exec() has started
  // the event loop.
  StartCorPack(ctx_, mode_);
  Timer_StepPack->start();
}

void TfWR_fBD::Step() {
  // Stopped while the step runs, so that an event loop inside it cannot start a second one.
  Timer_StepPack->stop();
  const bool more = mode_ == 0 ? PackCorStep(ctx_) : UnpackCorStep(ctx_);
  // QProgressBar ignores a value outside its range, so the gauge is capped: with the maximum of
  // 25, a count of 27 shows as 25.
  Gauge1->setValue(qMin(ctx_.Part<PackState>().Gauge, Gauge1->maximum()));
  if (more) {
    Timer_StepPack->start();
    return;
  }
  // The one way to the end of the job: CorPackClosed follows the last step and comes before the
  // window closes.
  CorPackClosed(ctx_);
  accept();
}

// Escape is swallowed because QDialog would close the window on it, with the job unfinished and
// CorPackClosed not called.
void TfWR_fBD::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_Space) {
    ctx_.Part<PackState>().PackStop = 1;
    return;
  }
  if (event->key() == Qt::Key_Escape) return;  // the run ends through its steps
  QDialog::keyPressEvent(event);
}

TfDirSynch::TfDirSynch(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx) {
  setObjectName(QStringLiteral("TfDirSynch"));
  auto* layout = new QVBoxLayout(this);
  StaticText_Synch = ValueLabel(QStringLiteral("StaticText_Synch"), QStringLiteral(u"д.син.- ") + ctx.shell.DirSynch, this);
  StaticText_Work = ValueLabel(QStringLiteral("StaticText_Work"), QStringLiteral(u"д.раб.- ") + ctx.Paths().DirProg(), this);
  CGauge1 = GreenGauge(QStringLiteral("CGauge1"), QStringLiteral(u"синхронизация"), 47, this);
  BitBtn_Stop = new QPushButton(QStringLiteral(u"Стоп"), this);
  BitBtn_Stop->setObjectName(QStringLiteral("BitBtn_Stop"));
  BitBtn_Stop->setAccessibleName(BitBtn_Stop->text());
  for (QWidget* w : {static_cast<QWidget*>(StaticText_Synch), static_cast<QWidget*>(StaticText_Work),
                     static_cast<QWidget*>(CGauge1), static_cast<QWidget*>(BitBtn_Stop)})
    layout->addWidget(w);
  connect(BitBtn_Stop, &QPushButton::clicked, this, [this] { StopDirSynch(ctx_); });
  // The delay lets exec() show the window first; Run then holds this thread until the
  // synchronisation ends.
  QTimer::singleShot(50, this, &TfDirSynch::Run);
}

void TfDirSynch::Run() {
  RunDirSynch(ctx_, [this] {
    const auto& p = ctx_.Part<SynchProgress>();
    // At least 1, because a range of 0 to 0 turns QProgressBar into a busy indicator.
    CGauge1->setMaximum(qMax(1, p.GaugeMax));
    CGauge1->setValue(qMin(p.Gauge, CGauge1->maximum()));
    // Repaints the gauge and lets a click on the stop button through while RunDirSynch is still on
    // the stack.
    QApplication::processEvents();
  });
  // Comes before accept(), so the countdowns are set by the time exec() returns to the caller.
  StartSynchCountdown(ctx_);
  accept();
}

void RegisterPackWindows(shell::AppContext& ctx) {
  RegisterGroupPackWindows(ctx);
  auto& main = ctx.Part<shell::MainHooks>();
  main.FormOpeners.insert(QStringLiteral("TfWR_fBD"), [&ctx](int mode) {
    TfWR_fBD window(ctx, static_cast<quint8>(mode), shell::OwnerWindow());
    window.exec();
  });
  main.ShowDirSynch = [&ctx] {
    TfDirSynch window(ctx, shell::OwnerWindow());
    window.exec();
    // Run ends in accept() whatever the outcome, so the dialog's own result tells nothing; 1 in
    // SynchResult means that loading goes on.
    return ctx.Part<SynchState>().SynchResult == 1;
  };
}

}  // namespace polling
