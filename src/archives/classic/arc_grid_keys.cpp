/*
 * Selects the row of an archive's last record: the pointer kind names the grid, and the stored
 * pointer of that kind gives the place.
 */
#include "arc_grid_keys.h"

#include "archives/common/arc_grids.h"
#include "archives/common/last_poll_state.h"
#include "params/correct_record.h"
#include "shell/app_context.h"

namespace archives {

void GoToLastArcRecord(shell::AppContext& ctx, int kind) {
  const QString grid = ArcGridOfPointerKind(kind);
  // Returning here also keeps a kind without a grid from indexing ArcPointers.
  if (grid.isEmpty()) return;
  GoToLastArcRecord(ctx.Part<params::CorrectRecord>().Grid(grid), ctx.Part<LastPollState>().ArcPointers[kind]);
}

}  // namespace archives
