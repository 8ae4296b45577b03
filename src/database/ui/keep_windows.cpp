/*
 * Provides two modal progress windows and the object that makes them openable by name. Both
 * windows start a single-shot timer in their constructor, so the work begins from the event loop.
 * The regeneration is one blocking call whose progress a repeating timer copies from RegenState,
 * whereas the erasure does one step per tick and rearms its timer. KeepWindows also skips the
 * regeneration window when the main window is in the tray and runs the work directly.
 */
#include "keep_windows.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include "database/bdmesk_hooks.h"
#include "database/erase_cor.h"
#include "database/regen_tables.h"
#include "shell/app_context.h"
#include "shell/ui/accessible_names.h"
#include "shell/ui/form_opener.h"
#include "shell/ui/panels.h"
#include "shell/ui/window_place.h"
#include "wait_wr_window.h"

namespace database {
namespace {

constexpr int kTickMs = 50;
constexpr int kStopRefMs = 100;

QProgressBar* GreenGauge(QWidget* parent, const char* name, const QString& caption) {
  auto* g = new QProgressBar(parent);
  g->setObjectName(QLatin1String(name));
  g->setStyleSheet(QStringLiteral("QProgressBar::chunk { background: green; }"));
  g->setAccessibleName(caption);
  return g;
}

QLabel* NavyLabel(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setAlignment(Qt::AlignCenter);
  l->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
  return l;
}

}  // namespace

// The base constructor has already created the widgets, so the const members can copy its pointers
// here.
TfRefreshBD::TfRefreshBD(shell::AppContext& ctx, QWidget* parent)
    : StopProgressWindow({"TfRefreshBD", "Label_Title", "Gauge_StepFlBD", "Label_Stop"},
                         QStringLiteral(u"Генереция таблиц БД корректора"),
                         QStringLiteral(u"Останов  - клавиша   \"F10\" или \"Space\""), parent),
      Label_Title(title_),
      Gauge_StepFlBD(gauge_),
      Label_Stop(hint_),
      sbExit(stop_),
      ctx_(ctx) {
  // An empty range makes the bar show a busy indicator until ShowProgress sets a real maximum.
  Gauge_StepFlBD->setRange(0, 0);
  tInit = new QTimer(this);
  tInit->setObjectName("tInit");
  tInit->setSingleShot(true);
  tInit->setInterval(kTickMs);
  tStopRef = new QTimer(this);
  tStopRef->setObjectName("tStopRef");
  tStopRef->setSingleShot(true);
  tStopRef->setInterval(kStopRefMs);
  refresh_ = new QTimer(this);
  refresh_->setInterval(kTickMs);
  connect(tInit, &QTimer::timeout, this, &TfRefreshBD::tInitTimer);
  connect(tStopRef, &QTimer::timeout, this, [this] {
    // A tick started by AskStop may arrive while the run is still going and is then ignored;
    // tInitTimer starts the timer again after the run.
    if (!running_) accept();
  });
  connect(refresh_, &QTimer::timeout, this, &TfRefreshBD::ShowProgress);
  shell::CenterOnScreen(this);
  tInit->start();
}

// RegenAllCors blocks here, so the refresh timer and the stop keys work only as far as that call
// lets events through. running_ makes reject a no-op meanwhile.
void TfRefreshBD::tInitTimer() {
  ctx_.Part<RegenState>().RegenStop = 0;
  running_ = true;
  refresh_->start();
  RegenAllCors(ctx_);
  refresh_->stop();
  running_ = false;
  // The last tick may be up to 50 ms old, so the final state is drawn once more; the 100 ms of
  // tStopRef then leave it visible before closing.
  ShowProgress();
  tStopRef->start();
}

// Confirming sets only the flag and starts the closing timer; the window stays open while running_
// is true.
void TfRefreshBD::AskStop() {
  if (ctx_.ui().Confirm(QStringLiteral(u"Остановить?"))) {
    ctx_.Part<RegenState>().RegenStop = 1;
    tStopRef->start();
  }
}

void TfRefreshBD::ShowProgress() {
  const RegenState& st = ctx_.Part<RegenState>();
  // The maximum goes first because QProgressBar ignores a value outside its range: going from 100
  // to 200 with progress 150, the value would be dropped. The min turns progress 210 of 200 into
  // 200.
  Gauge_StepFlBD->setMaximum(st.GaugeMax);
  Gauge_StepFlBD->setValue(std::min(st.GaugeProgress, st.GaugeMax));
}

// The class overrides reject with an empty body, so Esc does not close this window; it ends
// through accept after the last step.
TfErCorBD::TfErCorBD(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ctx_(ctx) {
  setObjectName("TfErCorBD");
  setFixedSize(387, 55);
  QFrame* panel = shell::FillWithPanel(this, new QFrame(this), QFrame::Plain);
  auto* layout = new QVBoxLayout(panel);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  Label_ErCor = NavyLabel(panel, "Label_ErCor", QString());
  shell::ShowsValue(Label_ErCor, QStringLiteral(u"Удаление данных корректора"));
  layout->addWidget(Label_ErCor);
  Gauge_EraseDataCor = GreenGauge(panel, "Gauge_EraseDataCor", QStringLiteral(u"Удаление данных корректора"));
  Gauge_EraseDataCor->setRange(0, kEraseGaugeMax);
  Gauge_EraseDataCor->setValue(0);
  Gauge_EraseDataCor->setTextVisible(false);
  layout->addWidget(Gauge_EraseDataCor);
  Timer_EraseCor = new QTimer(this);
  Timer_EraseCor->setObjectName("Timer_EraseCor");
  Timer_EraseCor->setSingleShot(true);
  Timer_EraseCor->setInterval(kTickMs);
  connect(Timer_EraseCor, &QTimer::timeout, this, &TfErCorBD::Timer_EraseCorTimer);
  shell::CenterOnScreen(this);
  Timer_EraseCor->start();
}

// The single-shot timer is rearmed only after a step has returned and been shown, so steps do not
// overlap and the window can repaint between them.
void TfErCorBD::Timer_EraseCorTimer() {
  const bool next = EraseStep(ctx_);
  const EraseCorState& st = ctx_.Part<EraseCorState>();
  Label_ErCor->setText(st.Label_ErCor);
  Gauge_EraseDataCor->setValue(std::min(st.Gauge_EraseDataCor, kEraseGaugeMax));
  if (next) Timer_EraseCor->start();  // NextEraseStep
  else accept();
}

// The openers keep a reference to ctx, so the context must outlive this object.
KeepWindows::KeepWindows(shell::AppContext& ctx)
    : FormOpenerScope(ctx, {{QStringLiteral("TfRefreshBD"),
                             [&ctx](int) {
                               if (MainWindowInTray()) {
                                 // Without the window tInitTimer does not run, so the stop flag of
                                 // an earlier run is cleared here.
                                 ctx.Part<RegenState>().RegenStop = 0;
                                 RegenAllCors(ctx);
                                 return;
                               }
                               QPointer<TfRefreshBD> w;
                               shell::OpenModal(w, shell::OwnerWindow(), ctx);
                             }},
                            {QStringLiteral("TfErCorBD"),
                             [&ctx](int) {
                               QPointer<TfErCorBD> w;
                               shell::OpenModal(w, shell::OwnerWindow(), ctx);
                             }}}),
      ctx_(ctx) {
  // Going through the name opener gives this hook the same tray check.
  ctx.Part<BDmeskHooks>().ShowRefreshBD = [&ctx] { ctx.ui().OpenWindow(QStringLiteral("TfRefreshBD"), 0); };
}

// This body runs before the base destructor, so the hook is gone before the opener scope ends.
KeepWindows::~KeepWindows() { ctx_.Part<BDmeskHooks>().ShowRefreshBD = nullptr; }

}  // namespace database
