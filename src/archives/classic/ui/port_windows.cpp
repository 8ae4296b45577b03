/*
 * Provides two small dialogs for port work: one displays the link parameters and accepts itself by
 * timer, the other drives the version check. TfVersRS re-arms a one-shot timer after a step and
 * learns from VersDone in ArchiveState whether to go on or to accept. Stopping by key or button
 * goes through Stop, which ends the check in the shared state before the dialog closes.
 */
#include "port_windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "archives/classic/archive_state.h"
#include "archives/classic/version_check.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "shell/poll_flags.h"
#include "shell/app_context.h"
#include "shell/settings_record.h"

namespace archives {
namespace {

constexpr int kCloseMs = 250;
// Counted from the end of one step to the start of the next, since the timer is restarted only
// after the step returns.
constexpr int kStepMs = 100;

QLabel* Line(QWidget* parent, QVBoxLayout* lay, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  lay->addWidget(l);
  return l;
}

}  // namespace

TfInitPort::TfInitPort(shell::AppContext& ctx, QWidget* parent) : QDialog(parent) {
  using R = shell::SettingsRecord;
  setObjectName("TfInitPort");
  setWindowTitle(QStringLiteral(u"ИНИНИЦИАЛИЗАЦИЯ ПОРТА"));
  setMinimumWidth(320);
  auto* lay = new QVBoxLayout(this);
  const R& rec = ctx.Part<R>();
  const ArchiveState& A = ctx.Part<ArchiveState>();
  const auto& poll = ctx.Part<polling::PollFlags>();
  // In this mode the speed is fixed and no address line is shown.
  if (A.InitPortDrnMode) {
    Line(this, lay, "Label2", QStringLiteral(u"Номер  COM - порта: ") + rec.Text(R::ComboBox_RS_USB));
    Line(this, lay, "Label3", QStringLiteral(u"Скорость (бит/сек): 115200"));
  } else {
    // With the poll's step timer on, address and port come from the live link; otherwise they come
    // from the saved address and the settings record, and only then is the speed shown.
    const bool polled = poll.StepTimerOn;
    const quint8 address = polled ? ctx.Part<devlink::ClassicLink>().AdrCor : A.AdrCorSaved;
    Line(this, lay, "Label1", QStringLiteral(u"Адрес корректрора : ") + QString::number(address));
    Line(this, lay, "Label2", QStringLiteral(u"Номер  COM - порта: ") +
                                  (polled ? devlink::CfgPortNameRS(ctx) : rec.Text(R::ComboBox_nRS232)));
    if (!polled) Line(this, lay, "Label3", QStringLiteral(u"Скорость (бит/сек): ") + rec.Text(R::ComboBox1));
  }
  Timer_RS.setSingleShot(true);
  Timer_RS.setInterval(kCloseMs);
  connect(&Timer_RS, &QTimer::timeout, this, &QDialog::accept);
  Timer_RS.start();
}

TfVersRS::TfVersRS(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName("TfVersRS");
  setWindowTitle(QStringLiteral(u"Контроль версии устройства"));
  setMinimumWidth(320);
  auto* lay = new QVBoxLayout(this);
  Line(this, lay, "Label1", QStringLiteral(u"Контроль версии устройства"));
  Line(this, lay, "Label2", QStringLiteral(u"Останов  - клавиша   \"F10\" или \"Space\""));
  auto* stop = new QPushButton(QStringLiteral(u"Останов"), this);
  stop->setObjectName("SpeedButton1");
  // Without this, Enter in the dialog would press the button.
  stop->setAutoDefault(false);
  // The button asks before stopping, while keyPressEvent calls Stop directly.
  connect(stop, &QPushButton::clicked, this, [this] {
    if (ctx_.ui().Confirm(QStringLiteral(u"Остановить?"))) Stop();
  });
  lay->addWidget(stop);
  Timer_stepVersRS.setSingleShot(true);
  Timer_stepVersRS.setInterval(kStepMs);
  connect(&Timer_stepVersRS, &QTimer::timeout, this, &TfVersRS::Step);
  Timer_stepVersRS.start();
}

// The timer is off while the step runs: a step may open the reading window modally.
void TfVersRS::Step() {
  const ArchiveState& A = ctx_.Part<ArchiveState>();
  // VersTick drives the same check and may have finished it since the last tick, so VersDone is
  // tested before the step as well as after it.
  if (!A.VersDone) StepVersRS(ctx_);
  if (A.VersDone) accept();
  else Timer_stepVersRS.start();
}

void TfVersRS::Stop() {
  // The timer stops first, so that no further step of this window can start while the check is
  // being ended.
  Timer_stepVersRS.stop();
  StopVersRS(ctx_);
  accept();
}

void TfVersRS::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 || event->key() == Qt::Key_Space) {
    Stop();
    return;
  }
  QDialog::keyPressEvent(event);
}

// Escape does not stop the check: only the keys and the button do.
void TfVersRS::reject() {}

}  // namespace archives
