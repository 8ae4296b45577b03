#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// Fills the corrector report's alarm sections (the older correctors' alarm table, the newer
// ones' diagnostic and out-of-range tables), the alarm code and group legends, and the
// clearing of the report totals.
void RegisterAlarmReports(shell::AppContext& ctx);

}  // namespace reports
