#pragma once

namespace shell {
class AppContext;
}

namespace polling {

// Poll events 1..11: the event-log line, the journal record and what else the event does
// (2 closes the schedule row; 6 and 7 end polling by time and stop the poll timers).
void LogPollEvent(shell::AppContext& ctx, int code);
// Events 6 and 7 in polling by time: the polled row is pending again and the mode is off.
void EndScheduleOnStop(shell::AppContext& ctx);

}  // namespace polling
