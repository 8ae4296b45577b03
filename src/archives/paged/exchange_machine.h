#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace archives {

// The selective read of a paged-memory corrector: identification and parameter pages,
// then the new pages of every selected data set into the device's page file.

// What the callers of the selective read set before it (TB_rdSelCorr, the polling
// console's tuning read), and what the progress window sets in its mode 5.
void PrepareSelRead(shell::AppContext& ctx);
void BeginSelRead(shell::AppContext& ctx);
// One step of the machine; it never waits.
void StepExchNewC(shell::AppContext& ctx);
// Runs the steps until ExchResult is set, letting the event loop run after every 20 steps
// and whenever a step only waits; then the device lists are re-read and the progress
// window ends.
void RunExchNewC(shell::AppContext& ctx);
// The tail of the reads from a device: the page-file wait window (TfCFil_NC, mode 2) and
// the re-read of the device lists with the device in hand selected.
void ReReadDeviceLists(shell::AppContext& ctx);

// Closes the set in hand: newest record taken, its poll state committed (the daily set
// with its alarm set while block reading is off); with closeFiles both files closed.
void FinishKind(shell::AppContext& ctx, bool closeFiles, bool recompute, quint8 state);
void CloseNewCFiles(shell::AppContext& ctx);
// The accepted page, or the no-information page for a short answer, at the set's reading page.
void StorePageOrNoInfo(shell::AppContext& ctx, int kind);
// Advances the reading pointer by one page and plans the block up to the device's newest
// page (or the end of the area); false when fewer than 3 pages are due.
bool PlanBlockRead(shell::AppContext& ctx, int kind);
bool ClampBlockPages(quint16& pages);
// The page after the device's newest page of the set is a valid page of the page file.
bool NextPageInFile(shell::AppContext& ctx, int kind);

}  // namespace archives
