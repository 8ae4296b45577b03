#pragma once

namespace shell {
class AppContext;
}

namespace database {

// The database window's listings of the selected registry row.

// The caption with the selected corrector, the newer-type mark of its registry comment, and
// every list of its tables; the lists of no corrector when nothing is selected.
void ShowCorTabsBD(shell::AppContext& ctx);
// The caption of no corrector and every list emptied; no table is opened or created.
void ShowNoCorTabs(shell::AppContext& ctx);
// The whole registry, the gas list, then the selected corrector's tables.
void RefreshAllBD(shell::AppContext& ctx);
// A registry row is selected; otherwise "Нет данных!!!" and false.
bool HasSelectedCor(shell::AppContext& ctx);
// The alarm page: the two newer alarm grids for a corrector of the newer type, else the older
// alarm grid with its navigator.
void ShowAlarmPanelsBD(shell::AppContext& ctx);
// The hints of the tool buttons and grids.
void ShowHintBDmesk(shell::AppContext& ctx, bool on);
// The type and serial-number columns of the archive grids follow TypeBDFlag.
void SetTypeSerColumns(shell::AppContext& ctx);

}  // namespace database
