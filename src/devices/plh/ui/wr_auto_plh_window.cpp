/*
 * Puts a window over the automatic write chain, which does the work itself. The two meet in two
 * places: a timer here polls the chain's Bar() for the progress bar, and the chain calls
 * closeWindow when its run ends or a stop key is pressed.
 */
#include "wr_auto_plh_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "devices/plh/wr_auto_plh.h"
#include "params/lang_text.h"
#include "shell/app_context.h"

namespace devices {

namespace {
constexpr int kRefreshMs = 100;
}

TfWrAutoPLH::TfWrAutoPLH(shell::AppContext& ctx, QWidget* parent) : CoreDialog(CoreOf(ctx.Part<WrAutoPlh>()), parent) {
  WrAutoPlh& chain = ctx.Part<WrAutoPlh>();
  setObjectName(QStringLiteral("TfWrAutoPLH"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(params::LangText(ctx, "Запис параметрів ПЛХ", "Запись параметров ПЛХ", "Recording PLH parameters"));
  setFixedSize(549, 129);
  auto* l = new QVBoxLayout(this);
  auto* title = new QLabel(params::LangText(ctx, "Запис ПЛХ", "Запись ПЛХ", "PLH record"), this);
  title->setObjectName(QStringLiteral("Label2"));
  auto* bar = new QProgressBar(this);
  bar->setObjectName(QStringLiteral("prBar_WrPParPLH"));
  // The chain's counter climbs to 100 and wraps to 0, one step per 100 ms tick, so the bar shows
  // that the run is alive, not how much is done.
  bar->setRange(0, WrAutoPlh::kBarMax);
  bar->setTextVisible(false);
  bar->setAccessibleName(title->text());
  auto* hint = new QLabel(params::LangText(ctx, "Зупинка \"F10\", \"Пробіл\"", "Останов \"F10\", \"Пробел\"",
                                           "Stop \"F10\", \"Space\""),
                          this);
  hint->setObjectName(QStringLiteral("Label1"));
  hint->setStyleSheet(QStringLiteral("color: maroon"));
  auto* exit = new QPushButton(params::LangText(ctx, "Вихід", "Выход", "Exit"), this);
  exit->setObjectName(QStringLiteral("sbExit"));
  for (QWidget* w : std::initializer_list<QWidget*>{title, bar, hint, exit}) l->addWidget(w);
  chain.closeWindow = [this] { accept(); };
  // closeWindow holds this window's pointer and the chain is shared through the context, so the
  // callback is cleared with the window; otherwise a later call would reach a destroyed dialog.
  connect(this, &QObject::destroyed, [&chain] { chain.closeWindow = nullptr; });
  connect(exit, &QPushButton::clicked, this, &QDialog::reject);
  auto* refresh = new QTimer(this);
  connect(refresh, &QTimer::timeout, this, [&chain, bar] { bar->setValue(chain.Bar()); });
  refresh->start(kRefreshMs);
}

}  // namespace devices
