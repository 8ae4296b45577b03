#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// GetRepPeriodBD: SelBeg and SelEnd from the report window's date pickers (ParseDateText) and
// time pickers ("HH:mm"), GrRowTime := SelBeg. True when both are date-times and SelBeg is not
// later than SelEnd.
bool GetRepPeriodBD(shell::AppContext& ctx);

// The mask window's period check: GetRepPeriodBD, and on a valid period the table starts again
// at the first corrector of the grid.
bool StartGroupAlarmPeriod(shell::AppContext& ctx);

}  // namespace dbreports
