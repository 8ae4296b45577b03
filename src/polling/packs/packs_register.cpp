/*
 * Connects the pack and synchronisation code to the rest of the program by filling callback slots
 * held in parts of the application context. The callers know only the slots, and the functions
 * behind them receive the context through the lambda. The context is captured by reference, so the
 * slots are usable only while it lives. The same call installs the condition that ends a running
 * database statement.
 */
#include "packs_register.h"

#include "cor_pack.h"
#include "data_upkeep.h"
#include "group_packs.h"
#include "pack_dialogs.h"
#include "params/correct_hooks.h"
#include "database/bdmesk_hooks.h"
#include "database/cor_config.h"
#include "database/param_file.h"
#include "database/queries.h"
#include "database/registry.h"
#include "database/sqlite_connection.h"
#include "restore_journal.h"
#include "synch_state.h"
#include "polling/console_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "synch_countdown.h"
#include "synch_hooks.h"
#include "synch_timer.h"
#include "tuning_file.h"

namespace polling {
namespace {

// Holds the program's statement stop for the life of its context.
struct StatementStopScope {
  // Empty until RegisterPacks fills it, because the stop needs a condition that reads other parts
  // of the context.
  std::unique_ptr<database::StatementStop> stop;
};

}  // namespace

void RegisterPacks(shell::AppContext& ctx) {
  auto& main = ctx.Part<shell::MainHooks>();
  auto& packs = ctx.Part<PackHooks>();
  // The target slot is looked up when the call is made, not copied here, so it may be filled or
  // replaced after registration.
  packs.CloseArcTabsBD = [&ctx] { shell::Call(ctx.Part<shell::MainHooks>().CloseArcTabsBD); };
  packs.SelCorBD = [&ctx](const QString& id) { return database::SelCorBD(ctx, id); };
  packs.MeskField = [&ctx](int field) { return database::MeskField(ctx, field); };
  packs.LoadParFile = [&ctx](const QString& id) { database::RdParFile(ctx, id); };
  packs.OpenNewCorConfig = [&ctx] {
    database::PrepareEdCorBD(ctx, 0);
    ctx.ui().OpenWindow(QStringLiteral("TfEdCorBD"), 0);
  };
  auto& correct = ctx.Part<params::CorrectHooks>();
  correct.ChooseQbdFile = [&ctx] { ChooseQbdFile(ctx); };
  correct.ChoosePrbFile = [&ctx] { ChoosePrbFile(ctx); };
  auto& console = ctx.Part<ConsoleHooks>();
  console.GrFileOfName = [&ctx](const QString& name) { return GrFileOfName(ctx, name); };
  console.SaveQbdFile = [&ctx] { SaveQbdFile(ctx); };
  auto& synch = ctx.Part<SynchHooks>();
  synch.ShowDirSynch = [&ctx] {
    const auto& show = ctx.Part<shell::MainHooks>().ShowDirSynch;
    // An unset slot counts as a synchronisation that did not succeed.
    return show && show();
  };
  synch.CloseTables = [&ctx] { shell::Call(ctx.Part<shell::MainHooks>().CloseTabMeskAll); };
  RegisterSynchConsole(ctx);
  ctx.Part<database::BDmeskHooks>().StartSynchCountdown = [&ctx] { StartSynchCountdown(ctx); };
  main.RdTuningFile = [&ctx] { RdTuningFile(ctx); };
  main.PrepareDbFolders = [&ctx] {
    // Both steps share one slot, so an interrupted restore is finished right after the folders are
    // prepared.
    PrepareDbFolders(ctx);
    FinishInterruptedPacks(ctx);
  };
  // A running statement ends on the stop of a pack run or of a synchronisation in progress.
  ctx.Part<StatementStopScope>().stop = std::make_unique<database::StatementStop>(
      [&pack = ctx.Part<PackState>(), &synch = ctx.Part<SynchState>()] {
        // Each stop flag counts only while its own run is active, so a flag left set after a run
        // does not end later statements.
        return (pack.PackStep != 0 && pack.PackStop) || (synch.SynRunning && synch.SynStop);
      });
  main.StartRebuildExe = [&ctx] { return StartRebuildExe(ctx); };
  main.IsExeRunning = [](const QString& name) { return IsExeRunning(name, false); };
}

}  // namespace polling
