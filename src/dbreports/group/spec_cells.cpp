/*
 * Writes and reads cells of the per-corrector pages by page number.
 */
#include "spec_cells.h"

#include "reports/print_ku_record.h"
#include "select_record.h"
#include "shell/app_context.h"

namespace dbreports {

void SetSpecCell(shell::AppContext& ctx, int page, int col, int row, const QString& text) {
  using R = reports::PrintKuRecord;
  // Page 0 is refused here though GetSpecCell accepts it: Page(0) is sgSelArc, so the write would
  // land in the common table.
  if (page < 1 || page > kSpecPages || !ctx.Part<R>().Checked(R::cbSpecTab)) return;
  ctx.Part<SelectBDRecord>().Page(page).SetCell(col, row, text);
}

QString GetSpecCell(shell::AppContext& ctx, int page, int col, int row) {
  if (page < 0 || page > kSpecPages) return {};
  return ctx.Part<SelectBDRecord>().Page(page).Cell(col, row);
}

}  // namespace dbreports
