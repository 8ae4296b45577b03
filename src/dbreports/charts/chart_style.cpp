/*
 * Converts the line style between the window's controls, the settings in memory and a text file
 * with one number per line. Loading and saving both go through ChartSettings, from which the
 * legend takes its patterns.
 */
#include "chart_style.h"

#include "chart_file_errors.h"
#include "chart_settings.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/text_lines.h"

namespace dbreports {
namespace {

const char* const kStyleFile = "Current\\GrStyle.000";

}  // namespace

ChartStyle StyleFromControls(bool solid, bool vertical, bool horizontal, bool black, int spinWidth) {
  ChartStyle s;
  s.bytes = {quint8(solid), quint8(vertical), quint8(horizontal), quint8(black), quint8(solid ? spinWidth : 1)};
  return s;
}

void LoadChartStyle(shell::AppContext& ctx) {
  ChartStyle& style = ctx.Part<ChartSettings>().style;
  style = ChartStyle{};
  const std::optional<QStringList> lines = shell::ReadTextLines(ctx.Path(QString::fromLatin1(kStyleFile)));
  if (!lines) return;
  // Lines the file lacks keep their defaults: a file of just "0" and "0" gives 0, 0, 1, 0, 1.
  for (qsizetype n = 0; n < lines->size() && n < qsizetype(style.bytes.size()); ++n)
    style.bytes[n] = quint8(shell::TextToInt64Safe(lines->at(n)));
}

bool SaveChartStyle(shell::AppContext& ctx, const ChartStyle& style) {
  // Set before writing, so the new style applies in memory even when the file cannot be written
  // and false is returned.
  ctx.Part<ChartSettings>().style = style;
  QStringList lines;
  for (const quint8 b : style.bytes) lines << QString::number(b);
  const QString path = ctx.Path(QString::fromLatin1(kStyleFile));
  if (shell::WriteTextLines(path, lines)) return true;
  ReportFileWriteError(ctx, path);
  return false;
}

}  // namespace dbreports
