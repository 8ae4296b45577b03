#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// Fills the statistics slots of the report progress window: the column header, the hourly
// and daily tables and the no-data line.
void RegisterStatReports(shell::AppContext& ctx);

}  // namespace dbreports
