#pragma once

namespace shell {
class AppContext;
}

namespace database {

// The request to store the corrector just read, with its data-source kind (1 modem poll,
// 2 cable poll, 3 memory key, 4 report file, 5 cable read, 7 page file). Nothing when the
// database is off or in synchronisation mode; a poll's request only after a task began.
// DbWritePending stays 1 until the write window closes.
void StartWrBD(shell::AppContext& ctx, int kind);
// The deferred steps of the request: find the corrector in the registry (an unregistered one
// opens the configurator for a new record), then open the write window.
void Timer_InBD(shell::AppContext& ctx);
void Timer_WrBD(shell::AppContext& ctx);
void ShowWaitWrBD(shell::AppContext& ctx);

// What the write window TWaitWr_BD runs: on start the stop request cleared; then the
// gauge maximum and the check-and-write; on close DbWritePending cleared.
void WaitWrInit(shell::AppContext& ctx);
void WaitWrStart(shell::AppContext& ctx);
void WaitWrClosed(shell::AppContext& ctx);
// The question of F10, Space and the stop button; yes sets the stop request.
void WaitWrAskStop(shell::AppContext& ctx);
// The three in a row, for a write without its window.
void RunWaitWrBD(shell::AppContext& ctx);

}  // namespace database
