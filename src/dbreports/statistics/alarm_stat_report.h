#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The alarm statistics of the report window's corrector: its parameter file read, the
// corrector heading, the alarm table header, the alarm table of the report period; the
// no-data line when the alarm table could not run.
void PrCorAlarmStat(shell::AppContext& ctx);
// The alarm statistics of each registered corrector of the group grid in turn (the report
// window then shows it), the progress gauge stepped per grid row; nothing for a grid of its
// title row alone. The stop key ends the loop before the next corrector.
void PrGrAlarmStat(shell::AppContext& ctx);

}  // namespace dbreports
