/*
 * Edits one cell of a JLR grid through a modal window. EditJlrCell puts the cell's text into
 * CalEditState and reads it back after the window closes. EditorEnter replaces that text in
 * between, once StrictSingle accepts it.
 */
#include "cal_editor.h"

#include "cal_hooks.h"
#include "cal_records.h"
#include "cal_texts.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace devices {
namespace {
constexpr int kKqCol = 2, kPercentCol = 3;
}

void EditJlrCell(shell::AppContext& ctx, const QString& grid, int col, int row) {
  auto& e = ctx.Part<CalEditState>();
  shell::GridModel& g = ctx.Part<JlrRecord>().Grid(grid);
  if (row < 1 || row >= g.RowCount() || col < 0 || col >= g.ColCount()) return;
  e.row = row;
  e.col = col;
  e.EditText = g.Cell(col, row);
  e.RangeLabel = col == kKqCol       ? QStringLiteral("\"0.5\" - \"1.05\"")
                 : col == kPercentCol ? QStringLiteral("\"-50%\" - \"+5%\"")
                                      : QString();
  shell::Call(ctx.Part<CalHooks>().ShowEditJLR);
  // Without an accepted Enter, EditText still holds the text loaded above, so the cell is
  // rewritten unchanged.
  g.SetCell(col, row, e.EditText);
  if (col == kKqCol) g.SetCell(kPercentCol, row, PercentText(ctx, e.EditText));
  if (col == kPercentCol) g.SetCell(kKqCol, row, KqOfPercentText(ctx, e.EditText));
}

bool EditorTextValid(const QString& typed) { return StrictSingle(typed).has_value(); }

bool EditorEnter(shell::AppContext& ctx, const QString& typed) {
  if (!EditorTextValid(typed)) return false;
  ctx.Part<CalEditState>().EditText = typed;
  return true;
}

}  // namespace devices
