/*
 * Settles which file a chart snapshot goes to and stores the chosen JPEG quality; the picture
 * itself is written by the caller.
 */
#include "chart_jpeg.h"

#include <QDir>
#include <QFileInfo>

#include "jpeg_settings.h"
#include "polling/save_texts.h"
#include "shell/app_context.h"

namespace dbreports {

void ShowSaveG(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfSaveG"), 0); }

QString SaveChartJpg(shell::AppContext& ctx, const QString& spinText) {
  const auto& ask = ctx.Part<ChartJpegHooks>().AskJpegName;
  if (!ask) return {};
  const QString folder = ctx.Path(QStringLiteral("Graph\\"));
  QDir().mkpath(folder);
  const QString target = JpegTargetName(ask(folder));
  if (target.isEmpty()) return {};
  if (QFileInfo::exists(target) && !ctx.ui().Confirm(polling::OverwriteQuestion(ctx, target))) return {};
  // Saving comes first because LoadJpegQuality reads back the file written here and applies the
  // range check.
  if (!SaveJpegQuality(ctx, spinText)) return {};
  LoadJpegQuality(ctx);
  return target;
}

}  // namespace dbreports
