/*
 * Keeps the chart JPEG quality in a small text file and forms the file name of a snapshot.
 */
#include "jpeg_settings.h"

#include "dbreports/charts/chart_file_errors.h"
#include "shell/app_context.h"
#include "shell/file_routines.h"
#include "shell/number_text.h"
#include "shell/text_lines.h"

namespace dbreports {
namespace {

const char* const kQualityFile = "Work\\Compr.000";

}  // namespace

void LoadJpegQuality(shell::AppContext& ctx) {
  const std::optional<QStringList> lines = shell::ReadTextLines(ctx.Path(QString::fromLatin1(kQualityFile)));
  // A file without lines counts as no file, since first() needs at least one line.
  if (!lines || lines->isEmpty()) return;
  const quint8 quality = quint8(shell::TextToInt64Safe(lines->first()));
  if (quality >= 5 && quality <= 100) ctx.shell.ChartJpegQuality = quality;
}

bool SaveJpegQuality(shell::AppContext& ctx, const QString& spinText) {
  const QString path = ctx.Path(QString::fromLatin1(kQualityFile));
  // The range 5 to 100 is applied on loading, not here: a text of "3" is stored, but the next load
  // leaves the quality unchanged.
  if (shell::WriteTextLines(path, {spinText})) return true;
  ReportFileWriteError(ctx, path);
  return false;
}

QString JpegTargetName(const QString& chosen) { return shell::ChangeFileExt(chosen, QStringLiteral(".jpg")); }

}  // namespace dbreports
