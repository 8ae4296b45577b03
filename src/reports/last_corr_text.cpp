/*
 * Finds when the corrector was last changed, either by a database query or from the interventions
 * grid, and formats it as text. LastCorrText picks the source, and both paths fall back to
 * NoCorrection.
 */
#include "last_corr_text.h"

#include "archives/common/arc_grids.h"
#include "archives/common/last_poll_state.h"
#include "database/last_records.h"
#include "params/correct_record.h"
#include "print_ku_record.h"
#include "shell/app_context.h"

namespace reports {
namespace {

constexpr int kChangesPointerKind = 4;  // the interventions archive, StringGrid2
constexpr int kChangesColumn = 3;       // LastRecBD column of the changes table
constexpr int kDateRow = 2, kTimeRow = 3;

QString NoCorrection() { return QStringLiteral("------- / ----"); }

QString FromDatabase(shell::AppContext& ctx) {
  const QString ident = ctx.Part<PrintKuRecord>().Text(PrintKuRecord::DBText_IdCor);
  // Must precede the read below, as the query's result is taken from LastRecBD.
  database::SelCorLast_nChang(ctx, ident);
  const auto& last = ctx.Part<database::LastRecords>().LastRecBD;
  const QString date = last[kDateRow][kChangesColumn];
  if (date.isEmpty()) return NoCorrection();
  // The time column holds "HH:mm:ss" or "HH:mm"; the text shows hours and minutes.
  return date + QStringLiteral(" / ") + last[kTimeRow][kChangesColumn].left(5);
}

QString FromGrid(shell::AppContext& ctx) {
  shell::GridModel& grid = ctx.Part<params::CorrectRecord>().Grid(QStringLiteral("StringGrid2"));
  const int pointer = ctx.Part<archives::LastPollState>().ArcPointers[kChangesPointerKind];
  bool ok = false;
  const int first = grid.Cell(0, 1).toInt(&ok);
  // Row 1 must start with a number below the archive pointer: with pointer 5, 4 is accepted, while
  // 5, an empty cell or a text is not.
  if (grid.Cell(0, 1).isEmpty() || !ok || first >= pointer) return NoCorrection();
  archives::GoToLastArcRecord(grid, pointer);
  // Row() is meaningful only after GoToLastArcRecord has positioned the grid.
  return grid.Cell(1, grid.Row()) + QStringLiteral(" / ") + grid.Cell(2, grid.Row());
}

}  // namespace

QString LastCorrText(shell::AppContext& ctx) {
  const auto& rec = ctx.Part<PrintKuRecord>();
  // A tick on a hidden box does not count.
  if (rec.Visible(PrintKuRecord::CheckBox_PrintBD) && rec.Checked(PrintKuRecord::CheckBox_PrintBD))
    return FromDatabase(ctx);
  return FromGrid(ctx);
}

}  // namespace reports
