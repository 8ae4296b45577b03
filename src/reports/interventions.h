#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The table of operator interventions: its header, and the rows of the interventions grid in
// the day, month or period, gas day by gas day ("Записей не было" when there is none).
void PrIntervHead(shell::AppContext& ctx);
void PrIntervRows(shell::AppContext& ctx);

}  // namespace reports
