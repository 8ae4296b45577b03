/*
 * Gives the chart printing and JPEG naming hooks their windows and registers two dialogs by name.
 * The hooks hold ctx and the owner by reference, so the destructor empties them and no later call
 * can reach a lambda whose owner is gone. Printing looks for the chart starting from the active
 * modal window.
 */
#include "chart_output_windows.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPainter>

#include "chart_snapshot.h"
#include "dbreports/chart_output/chart_jpeg.h"
#include "dbreports/chart_output/chart_print.h"
#include "dbreports/charts/chart_setup.h"
#include "graf_chart_view.h"
#include "graf_window.h"
#include "make_graf_gr_window.h"
#include "save_g_window.h"

namespace dbreports {
namespace {

void PrintShownChart(shell::AppContext& ctx) {
  QPointer<TfGraf> graf = ChartWindowOf(QApplication::activeModalWidget());
  if (!graf) return;
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The QPointer is tested again inside the callback, so a chart window destroyed in the meantime
  // draws nothing instead of being dereferenced.
  PrintGraph(ctx, [graf](QPainter& painter, const QRectF& rect) {
    // The chart is stretched to fill rect, so its proportions on paper follow rect and not the
    // window.
    if (graf) graf->Chart_Graf->render(&painter, rect, QRect(), Qt::IgnoreAspectRatio);
  });
  QGuiApplication::restoreOverrideCursor();
}

}  // namespace

ChartOutputWindows::ChartOutputWindows(shell::AppContext& ctx, QWidget& owner)
    : ctx_(ctx),
      scope_(ctx, {{QStringLiteral("TfSaveG"),
                    [&ctx, owner = &owner](int) {
                      QPointer<TfSaveG> w;
                      shell::OpenModal(w, shell::FrontWindow(owner), ctx);
                    }},
                   {QStringLiteral("TfMakeGrafGr"), [&ctx, owner = &owner](int origin) {
                      QPointer<TfMakeGrafGr> w;
                      // The opener's number is handed on to this window, whereas TfSaveG ignores
                      // it.
                      shell::OpenModal(w, shell::FrontWindow(owner), ctx, origin);
                    }}}) {
  ctx.Part<ChartHooks>().printGraph = [&ctx] { PrintShownChart(ctx); };
  ctx.Part<ChartJpegHooks>().AskJpegName = [&owner](const QString& folder) {
    return QFileDialog::getSaveFileName(shell::FrontWindow(&owner), QString(), folder,
                                        QStringLiteral(u"Файл в формате (*.jpg)"));
  };
}

ChartOutputWindows::~ChartOutputWindows() {
  ctx_.Part<ChartHooks>().printGraph = nullptr;
  ctx_.Part<ChartJpegHooks>().AskJpegName = nullptr;
}

}  // namespace dbreports
