#pragma once
#include <QString>

#include "shell/grid_model.h"

namespace shell {
class AppContext;
}

namespace params {

constexpr int kCalEdition = 8;

// The page "Калибровка" of TCorrect: the grid sgCal (3 columns, 7 rows) and its current row.
struct CalPage {
  shell::GridModel sgCal{3, 7};
  int row = 1;
};

// sgCalMouseUp: the coefficient window opens on a right click in edition 8 when column 1
// of the current row holds a coefficient.
bool CalWindowOpens(shell::AppContext& ctx, bool rightButton, const shell::GridModel& grid, int row);

// What TfCal_G shows when it opens: the configurable password text and coefficient B of
// the row.
struct CalWindowTexts {
  QString password;
  QString coefB;
};
CalWindowTexts CalWindowInit(shell::AppContext& ctx, const shell::GridModel& grid, int row);

}  // namespace params
