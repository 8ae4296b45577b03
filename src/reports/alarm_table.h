#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The body of the alarm situations table of an older corrector for the chosen day, month or
// period, from the alarm grid StringGrid4: situation and continuation lines, day totals, the
// per-item durations and the month or period total; the no-entries line when nothing was
// written. Nothing is written when the period cannot be set.
void PrAlarmTabRows(shell::AppContext& ctx);

}  // namespace reports
