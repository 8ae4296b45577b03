#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// WriteGroupLegend: the corrector legend's header, then one row per ticked group parameter that
// took a value (none for a grid without rows), in its group colour: its legend name, the smallest and largest value with one decimal and their
// times, the percent column of the scaled view and the row's line pattern.
void WriteGroupLegend(shell::AppContext& ctx);

}  // namespace dbreports
