#include "stop_window.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "polling/poll_stop.h"
#include "shell/app_context.h"
#include "shell/ui/main_window.h"

namespace polling {
namespace {

constexpr int kShowMs = 50;

}  // namespace

TfStopQ::TfStopQ(shell::AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("TfStopQ"));
  setWindowTitle(QStringLiteral("Стоп опрос"));
  auto* lay = new QVBoxLayout(this);
  auto* panel = new QLabel(QStringLiteral("СТОП ОПРОС"), this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setAlignment(Qt::AlignCenter);
  panel->setAccessibleName(panel->text());
  Label_Reg = new QLabel(this);
  Label_Reg->setObjectName(QStringLiteral("Label_Reg"));
  lay->addWidget(panel);
  lay->addWidget(Label_Reg);
  setMinimumWidth(360);
  StopState& s = ctx.Part<StopState>();
  s.closeWindow = [this] { accept(); };
  if (!s.open) QTimer::singleShot(0, this, &QDialog::accept);  // the stop ended before the window came up
  auto* shown = new QTimer(this);
  connect(shown, &QTimer::timeout, this, &TfStopQ::ShowMode);
  shown->start(kShowMs);
  ShowMode();
}

TfStopQ::~TfStopQ() { ctx_.Part<StopState>().closeWindow = nullptr; }

void TfStopQ::ShowMode() {
  const QString& text = ctx_.Part<StopState>().Label_Reg;
  Label_Reg->setText(text);
  Label_Reg->setAccessibleName(text);
  Label_Reg->setAccessibleDescription(QStringLiteral("режим опроса"));
}

PollStopWindows::PollStopWindows(shell::AppContext& ctx, shell::TMenuCorr& owner)
    : FormOpenerScope(ctx, {{QStringLiteral("TfStopQ"), [&ctx, parent = static_cast<QWidget*>(&owner)](int) {
                             QPointer<TfStopQ> w;
                             shell::OpenModal(w, shell::FrontWindow(parent), ctx);
                           }}}) {}

}  // namespace polling
