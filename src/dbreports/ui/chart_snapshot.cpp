/*
 * Finds the chart window and saves its panel as a JPEG. ScheduleChartJpg hides the marks and
 * leaves the writing to the clock, so the event loop can repaint the panel before it is grabbed.
 */
#include "chart_snapshot.h"

#include <QApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QPointer>
#include <QSaveFile>

#include "dbreports/charts/chart_file_errors.h"
#include "graf_window.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

constexpr int kSaveJpgMs = 250;

}  // namespace

TfGraf* ChartWindowOf(QWidget* from) {
  for (QWidget* w = from; w; w = w->parentWidget())
    if (auto* graf = qobject_cast<TfGraf*>(w)) return graf;
  // Without a chart among the parents, the first visible chart window is taken.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* graf = qobject_cast<TfGraf*>(w); graf && graf->isVisible()) return graf;
  return nullptr;
}

bool WriteChartJpg(TfGraf& graf, const QString& target, int quality) {
  auto* panel = graf.findChild<QWidget*>(QStringLiteral("Panel_WinGraf"));
  if (!panel) return false;
  const QImage image = panel->grab().toImage();
  QSaveFile file(target);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QImageWriter writer(&file, "jpeg");
  writer.setQuality(quality);
  if (!writer.write(image)) {
    // QSaveFile replaces the target only on commit, so a failed encoding leaves an earlier file as
    // it was.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void ScheduleChartJpg(shell::AppContext& ctx, TfGraf& graf, const QString& target) {
  // isHidden reports an explicit hide, while isVisible would also be false under a hidden parent.
  const bool marksShown = !graf.Panel_Marks->isHidden();
  graf.Panel_Marks->hide();
  QPointer<TfGraf> chart(&graf);
  ctx.clock().CallAfter(kSaveJpgMs, &graf, [&ctx, chart, target, marksShown] {
    if (!chart) return;
    if (!WriteChartJpg(*chart, target, ctx.shell.ChartJpegQuality)) ReportFileWriteError(ctx, target);
    chart->Panel_Marks->setVisible(marksShown);
  });
}

}  // namespace dbreports
