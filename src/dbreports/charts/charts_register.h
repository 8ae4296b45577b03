#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The chart slots of the database window (its chart query, period and release, and the wait
// window's operation 5) and the report window's corrector chart.
void RegisterCharts(shell::AppContext& ctx);

}  // namespace dbreports
