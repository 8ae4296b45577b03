#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// Starts a reading run of the classic link: checks the port, sets up the record, runs the
// port set-up and then the version check (or, for kinds 11..16, the parameters window's
// read timer). kind: 0 read all, 1 selective, 2 parameters, 3..7 archives, 8..10, 11..16.
void StartRdCor(shell::AppContext& ctx, int kind);

// The version window TfVersRS: opens it with a mode (1 reading run, 2 programming from a
// saved set, 3 group poll) and steps it every 100 ms until it is done.
void OpenVersRS(shell::AppContext& ctx, int mode);
// One step of the version check (StepVersRS).
void StepVersRS(shell::AppContext& ctx);
// F10, Space or "Останов" confirmed: stops the check.
void StopVersRS(shell::AppContext& ctx);
// The identification text's version decides what follows; true when the classic run goes on.
bool CheckVersion(shell::AppContext& ctx);
// After a passed version check: the read asked for (RdReqKind).
void StartRdKind(shell::AppContext& ctx);

// The port set-up window TfInitPort, run once when it opens (CallInitPort).
void RunInitPort(shell::AppContext& ctx);

}  // namespace archives
