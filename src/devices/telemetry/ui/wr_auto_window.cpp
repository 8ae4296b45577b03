/*
 * Shows the progress of the write chain WrAutoGrs by polling it: a timer reads the chain's state
 * and sets the label and the bar. In the other direction the chain closes the dialog through its
 * closeWindow callback.
 */
#include "wr_auto_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "devices/telemetry/wr_auto_grs.h"
#include "params/lang_text.h"
#include "shell/app_context.h"

namespace devices {

namespace {
constexpr int kRefreshMs = 100;
}

TfWrAutoGRS::TfWrAutoGRS(shell::AppContext& ctx, QWidget* parent) : CoreDialog(CoreOf(ctx.Part<WrAutoGrs>()), parent) {
  WrAutoGrs& chain = ctx.Part<WrAutoGrs>();
  setObjectName(QStringLiteral("TfWrAutoGRS"));
  setWindowTitle(params::LangText(ctx, "Запис параметрів", "Запись параметров", "Parameter write"));
  setFixedSize(360, 150);
  auto* l = new QVBoxLayout(this);
  auto* title = new QLabel(windowTitle(), this);
  title->setObjectName(QStringLiteral("Label1"));
  auto* wait = new QLabel(params::LangText(ctx, "ЗАЧЕКАЙТЕ", "ОЖИДАЙТЕ", "WAIT"), this);
  wait->setObjectName(QStringLiteral("lWait"));
  auto* bar = new QProgressBar(this);
  bar->setObjectName(QStringLiteral("prBar_WrPParGRS"));
  bar->setRange(0, WrAutoGrs::kBarMax);
  bar->setTextVisible(false);
  bar->setAccessibleName(title->text());
  auto* hint = new QLabel(params::LangText(ctx, "F10 або Пробіл - зупинка", "F10 или Пробел - останов", "F10 or Space - stop"), this);
  hint->setObjectName(QStringLiteral("Label2"));
  auto* exit = new QPushButton(params::LangText(ctx, "Вихід", "Выход", "Exit"), this);
  exit->setObjectName(QStringLiteral("sbExit"));
  for (QWidget* w : std::initializer_list<QWidget*>{title, wait, bar, hint, exit}) l->addWidget(w);
  // The chain ends the dialog with accept, the exit button with reject, so the dialog's result
  // tells the two apart.
  chain.closeWindow = [this] { accept(); };
  // Without this the chain would keep a callback to a destroyed dialog. The handler touches only
  // the chain, because by the time destroyed is emitted the derived parts of the dialog are gone.
  connect(this, &QObject::destroyed, [&chain] { chain.closeWindow = nullptr; });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  auto* refresh = new QTimer(this);
  // The label and the bar are never both visible after a tick. The timer is a child of the dialog,
  // so the polling ends with it.
  connect(refresh, &QTimer::timeout, this, [&chain, wait, bar] {
    wait->setVisible(chain.WaitShown());
    bar->setVisible(!chain.WaitShown());
    bar->setValue(chain.Bar());
  });
  refresh->start(kRefreshMs);
}

}  // namespace devices
