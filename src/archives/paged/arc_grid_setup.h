#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Column counts, heads and widths of the archive grids of TCorrect before a page file is
// loaded; the grids end hidden with 3 rows and row 1 current.
void SetNewCArcGrids(shell::AppContext& ctx);
// Edition 8 heads (by TmacVariant) of the hourly, daily, monthly and operational grids.
void SetNewCArcHeads(shell::AppContext& ctx);
// Heads of editions 4 and 5, and of edition 6, for the hourly, daily, monthly and alarm grids.
void SetNewCArcHeadsVol(shell::AppContext& ctx);
void SetNewCArcHeadsTSD(shell::AppContext& ctx);

// The alarm panels: selDayHour and lAlarmDay by the flag, the panel of the selected button.
void LayoutNewCPanels(shell::AppContext& ctx, bool visible);
// Whether SG_RezUnPack is shown: only with the flag and the main window's debug box ticked
// (the window widens it by the excess of a StringGrid_Rez wider than 500 pixels).
bool ShowRezUnpack(shell::AppContext& ctx, bool show);

}  // namespace archives
