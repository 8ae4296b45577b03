#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// BdRepDataPresent: the report window's corrector (DBText_IdCor) has data for the chosen
// period: with the totals from the hourly archive an hourly row of the period; else for
// "Сутки" a daily row of the gas day's date, for "Месяц" a monthly row of the start picker's
// month, for "Период" a daily row of its dates. The period is set first (SetBdReportPeriod)
// and stays set for the report body; false when it cannot be set. True without a period
// button.
bool BdRepDataPresent(shell::AppContext& ctx);

}  // namespace dbreports
