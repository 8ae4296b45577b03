#pragma once

namespace shell {
class AppContext;
}

namespace database {

// The event handlers of the database tables window TBDmesk.

// Registry grid: a release of any mouse button or of a key shows the row's tables; a right
// release then opens the configurator of the row, unless in synchronisation mode.
void DBGrid_MeskMouseUp(shell::AppContext& ctx, bool rightButton);
void DBGrid_MeskKeyUp(shell::AppContext& ctx);
// Gas grid, right release outside synchronisation mode, and ToolButton_EditGas: the gas
// editor for the current gas row, or for a new gas when there is none.
void DBGridGasMouseUp(shell::AppContext& ctx, bool rightButton);
void ToolButton_EditGasClick(shell::AppContext& ctx);
// Archive grids by their kind code 2..8: a right release, or Enter released while keys are
// not locked, opens the archive-record window.
void ArchiveGridMouseUp(shell::AppContext& ctx, int kindCode, bool rightButton);
void ArchiveGridKeyUp(shell::AppContext& ctx, int kindCode, int key);
// Measurement grid, right release: the chart set-up of the measurements.
void DBGrMeasMouseUp(shell::AppContext& ctx, bool rightButton);

void ToolButton_EditCorClick(shell::AppContext& ctx);
void ToolButton_GrafClick(shell::AppContext& ctx);
void ToolButton_EraseCClick(shell::AppContext& ctx);
// Starts the polling console's sleep timer; the window then closes.
void ToolButton_SleepBDClick(shell::AppContext& ctx);
void TB_Cl_typCClick(shell::AppContext& ctx);

// Form show: the type switch read and applied. Splitter moved: the kept height written.
void BDmeskFormShow(shell::AppContext& ctx);
void Splitter1Moved(shell::AppContext& ctx, int upperHeight);

}  // namespace database
