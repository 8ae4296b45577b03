#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// BuildCorGraf: the corrector chart of the set-up window's period into the chart plot. Rows
// are read one by one; each series gets its points at once after the row loop, also after a
// stop. Every 150 rows the events are handled once (ChartStop is read after every row). Fewer
// than two rows: "В БД нет данных!", nothing drawn, the set-up window closed. A time that
// cannot be read ends the build with a message naming the record; what was drawn stays.
void BuildCorGraf(shell::AppContext& ctx);

}  // namespace dbreports
