/*
 * Decides whether the coefficient window opens for a grid row and collects its starting texts.
 */
#include "calibration.h"

#include "saved_set_program.h"
#include "shell/app_context.h"
#include "shell/grid_model.h"

namespace params {

bool CalWindowOpens(shell::AppContext& ctx, bool rightButton, const shell::GridModel& grid, int row) {
  // Row 0 is refused, and the range is tested before the cell is read.
  return rightButton && ctx.shell.ProgEdition == kCalEdition && row >= 1 && row < grid.RowCount() &&
         !grid.Cell(1, row).isEmpty();
}

CalWindowTexts CalWindowInit(shell::AppContext& ctx, const shell::GridModel& grid, int row) {
  return {ctx.Part<ParamSettings>().DefaultPassText, row >= 0 && row < grid.RowCount() ? grid.Cell(2, row) : QString()};
}

}  // namespace params
