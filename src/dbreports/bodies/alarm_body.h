#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The alarm situations of the report period from the alarm table, gas day by gas day, with
// day totals, item totals and the period total, or the frame of an empty table. False, with
// nothing written, when the run was stopped or the period could not be formed.
bool PrBdAlarmRep(shell::AppContext& ctx);

}  // namespace dbreports
