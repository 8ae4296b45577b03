/*
 * Shows the journal report as it is built. The constructor empties the shared log, connects to it
 * and starts a single-shot timer; the timer then calls BuildJoinReport, and lines appended to the
 * log reach the window through the signal.
 */
#include "join_window.h"

#include <QKeyEvent>
#include <QTextEdit>
#include <QVBoxLayout>

#include "coloured_log_view.h"
#include "polling/journal.h"
#include "shell/app_context.h"

namespace polling {
namespace {

constexpr int kInitMs = 100;

}  // namespace

TfJoin::TfJoin(shell::AppContext& ctx, QWidget* parent)
    : QDialog(parent),
      ctx_(ctx),
      RichEdit_Join(MakeLogEdit(this, QStringLiteral("RichEdit_Join"), QStringLiteral("Журнал опроса"))) {
  setObjectName(QStringLiteral("TfJoin"));
  setWindowTitle(QStringLiteral("Журнал опроса"));
  RichEdit_Join->installEventFilter(this);
  (new QVBoxLayout(this))->addWidget(RichEdit_Join);
  auto& state = ctx.Part<JoinWindowState>();
  resize(state.JoinMode == 0 ? 500 : 750, 400);

  // Cleared before the window starts to follow the log, so lines of an earlier report do not stay
  // in front of the new one.
  state.RichEdit_Join.Clear();
  connect(&state.RichEdit_Join, &ColouredLog::Appended, this,
          [this](const ColouredLine& line) { AppendLogLine(RichEdit_Join, line); });
  Timer_Init.setObjectName(QStringLiteral("Timer_Init"));
  Timer_Init.setInterval(kInitMs);
  Timer_Init.setSingleShot(true);
  connect(&Timer_Init, &QTimer::timeout, this, [this] {
    // A false result closes the window as rejected.
    if (!BuildJoinReport(ctx_)) reject();
  });
  Timer_Init.start();
}

void TfJoin::showEvent(QShowEvent* event) {
  // The explicit move comes first: QDialog::showEvent centres only a dialog that has not been
  // placed yet.
  move(ctx_.shell.FormLeft, 0);
  QDialog::showEvent(event);
}

bool TfJoin::eventFilter(QObject* watched, QEvent* event) {
  if (watched == RichEdit_Join && event->type() == QEvent::KeyRelease &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    reject();
  return QDialog::eventFilter(watched, event);
}

}  // namespace polling
