/*
 * Saves and restores three panel heights held in the shared shell state, one number a line. Writer
 * and reader go through the same list of pointers, which fixes the line order for both.
 */
#include "splitter_file.h"

#include <array>

#include "dbreports/statistics/file_write_error.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/text_lines.h"

namespace dbreports {
namespace {

const char* const kTrackFile = "Current\\track.000";

// SplitHeightCh, SplitHeightQ, SplitHeightBD in the order of the file's lines.
std::array<int*, 3> Heights(shell::AppContext& ctx) {
  return {&ctx.shell.ChargSplitTop, &ctx.shell.ChargSplitBottom, &ctx.shell.BDSplit};
}

}  // namespace

bool WrSplitterPos(shell::AppContext& ctx) {
  QStringList lines;
  // Kept to 16 bits, as the reader does: 300 stays 300, while 70000 would be written as 4464.
  for (const int* h : Heights(ctx)) lines << QString::number(quint16(*h));
  const QString path = ctx.Path(QString::fromLatin1(kTrackFile));
  if (shell::WriteTextLines(path, lines)) return true;
  ReportFileNotWritten(ctx, path);
  return false;
}

void RdSplitterPos(shell::AppContext& ctx) {
  const std::optional<QStringList> lines = shell::ReadTextLines(ctx.Path(QString::fromLatin1(kTrackFile)));
  if (!lines) return;
  const std::array<int*, 3> heights = Heights(ctx);
  // Bounded by both the lines and the heights, so a short or a long file is accepted.
  for (qsizetype i = 0; i < lines->size() && i < qsizetype(heights.size()); ++i)
    *heights[i] = quint16(shell::TextToInt64Safe(lines->at(i)));
}

}  // namespace dbreports
