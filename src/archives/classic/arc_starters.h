#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Each prepares the decoding state and asks for the archive's first block with its
// further blocks; the receive dispatcher asks for the rest one by one.
void StartRdArcAlarm(shell::AppContext& ctx);
void StartRdArcHour(shell::AppContext& ctx);
void StartRdArcInterv(shell::AppContext& ctx);
void StartRdArcOper(shell::AppContext& ctx);
void StartRdArcServ(shell::AppContext& ctx);
void StartRdArcDay(shell::AppContext& ctx);
void StartRdArcMonth(shell::AppContext& ctx);

}  // namespace archives
