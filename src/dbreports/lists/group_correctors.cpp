/*
 * Loads the chosen group into the hidden grid and visits its correctors; the visit reads only what
 * the grid holds, so the load has to come first.
 */
#include "group_correctors.h"

#include "database/queries.h"
#include "dbreports/dispatch/group_choice.h"
#include "polling/group_lists.h"
#include "shell/app_context.h"

namespace dbreports {

bool LoadGroupOfPrintKu(shell::AppContext& ctx) {
  if (!SetCurGrOfPrintKu(ctx)) return false;
  polling::PrGrCaption(ctx);
  polling::LoadGrCorList(ctx);
  return true;
}

void ForEachGroupCorrector(shell::AppContext& ctx, const std::function<void(int row)>& handle) {
  const shell::GridModel& grid = ctx.Part<polling::ListGrCor>().StringGrid_ListCorr;
  for (int row = 1; row < grid.RowCount(); ++row) {
    const QString ident = grid.Cell(1, row);
    // SelCorBD moves the registry query itself, so the handler finds the corrector as the current
    // row.
    if (ident.isEmpty() || !database::SelCorBD(ctx, ident)) continue;
    handle(row);
  }
}

}  // namespace dbreports
