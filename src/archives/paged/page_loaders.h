#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

// The step at which a loader ends; LoadArchivesStep shows the file error there.
inline constexpr quint32 kLoaderEndStep = 30;

// One step (FileStep) of loading the identification and parameters of a page file into
// the parameters window; FileStepDone is set when it has finished.
void LoadIdentStep(shell::AppContext& ctx, const QString& path);
// LoadIdentStep on the page file of the stem to the end, then ClosePageFile.
void LoadPrbIdentLoop(shell::AppContext& ctx, const QString& stem);
// One step of loading a page file's summary for the exchange window's lists.
void LoadListStep(shell::AppContext& ctx, const QString& path);
// One step of loading identification, parameters and all archives from the open page file;
// step 6 reads at most 30 pages per call.
void LoadArchivesStep(shell::AppContext& ctx);
// Runs LoadArchivesStep until done (the caller has opened the page file).
void LoadArchivesLoop(shell::AppContext& ctx);
// Prepares the parameter table for a load, or stops the load when no page file is selected.
bool CheckFileSelected(shell::AppContext& ctx);

}  // namespace archives
