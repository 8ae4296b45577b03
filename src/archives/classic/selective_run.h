#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// ArcPointers [1..7] from the parameter table; nothing on the paged-memory line.
void SetArcPointersFromPar(shell::AppContext& ctx);

// After the parameter read of a selective run: the hours from the selective-reading
// window's days and the corrector's contract hour, then the block plan; the gauge gets the
// hourly block count.
void PlanSelRead(shell::AppContext& ctx);

// After each accepted block while SelRdRun is set: counts it, moves the cursor and marks
// the kind pending again until its blocks are done; the daily blocks end the run.
void StepSelRead(shell::AppContext& ctx);

// Binds selective reading to the parameter code, the classic link and the reading run, and
// the parameters window's items "КОНТРОЛЬ ДЫРОК" and the alarm codes to their work.
// Called once per context at start-up, after the parameters and the archives registered.
void RegisterSelectiveReading(shell::AppContext& ctx);

}  // namespace archives
