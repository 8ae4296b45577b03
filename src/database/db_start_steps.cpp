/*
 * Brings the database up in numbered steps and runs the wait window's single operations.
 * DbStartStep does one step per call and keeps the number of the next in WrBDState, so the caller
 * repeats it while it answers true. The steps share BDEnabled: once it is 0, those that open or
 * fill tables are passed over, while the remaining ones still run. The engine check comes first,
 * then the structures, then the tables made from them, and hidden polling last.
 */
#include "db_start_steps.h"

#include <QFile>

#include "bdmesk_hooks.h"
#include "bdmesk_state.h"
#include "bdmesk_tabs.h"
#include "cor_config.h"
#include "gas_editor.h"
#include "kinds.h"
#include "platform/database_engine.h"
#include "registry.h"
#include "registry_lists.h"
#include "shell/app_context.h"
#include "shell/editions.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/rebuild_tool.h"
#include "shell/settings_record.h"
#include "shell/wr_bd_state.h"
#include "start_table_check.h"
#include "struct_loader.h"
#include "table_set.h"

namespace database {
namespace {

void SetDbMenusVisible(shell::AppContext& ctx, bool visible) {
  auto& h = ctx.Part<shell::Hooks>();
  shell::Call(h.SetControlVisible, QStringLiteral("TCorrect"), QStringLiteral("BD"), visible);
  shell::Call(h.SetControlVisible, QStringLiteral("TCorrect"), QStringLiteral("fBD"), visible);
}

// Later steps and other users of the context see the database as off through BDEnabled; the menus
// are hidden to match.
void DatabaseOff(shell::AppContext& ctx) {
  ctx.shell.BDEnabled = 0;
  SetDbMenusVisible(ctx, false);
}

// Today's journal is opened to make it where missing, then closed again.
void OpenMainTables(shell::AppContext& ctx) {
  OpenTabMesk(ctx);
  OpenTabGas(ctx);
  // Goes through the main window's slot, so RegisterDatabase must have filled it for the journal
  // to be opened.
  shell::Call(ctx.Part<shell::MainHooks>().OpenTabKind, kind::Join, QString());
  Tables(ctx).CloseTabBD(kind::Join);
}

// Straight into scheduled polling, hidden: the synchronisation and modify options are off.
void StartHiddenPolling(shell::AppContext& ctx) {
  auto& sh = ctx.Part<shell::Hooks>();
  auto& main = ctx.Part<shell::MainHooks>();
  shell::Call(sh.HideMainWindow);
  shell::Call(main.HideCorrect);
  auto& settings = ctx.Part<shell::SettingsRecord>();
  // Both options are cleared as well as disabled, and this before the poll cycle starts, so that
  // it begins with them off.
  for (int box : {shell::SettingsRecord::CheckBox_SynchBD, shell::SettingsRecord::CheckBox_Modify}) {
    settings.SetEnabled(box, false);
    settings.SetChecked(box, false);
  }
  shell::Call(main.StartPollCycle);
  Tables(ctx).CloseTabBD(kind::Mesk);
  Tables(ctx).CloseArcTabsBD();
  shell::Call(main.ShowChargBD);
}

// One step; answers the next. SQLite keeps no lock files or query tables beside the table
// files, so the clean-ups of steps 1 and 5 have nothing to delete.
quint8 RunStep(shell::AppContext& ctx, quint8 step) {
  auto& h = ctx.Part<BDmeskHooks>();
  const quint8 edition = ctx.shell.ProgEdition;
  switch (step) {
    case 1:
      ctx.shell.DbCleanFlags.fill(0);
      return 2;
    case 2:
      if (platform::BDEInstalled(ctx)) return 3;
      DatabaseOff(ctx);
      // Without the engine the sequence ends here, so neither structures nor tables are touched.
      return shell::WrBDState::kStepDone;
    case 3:
      shell::Call(h.StartSynchCountdown);
      return 4;
    case 4:
      if (edition == 1) shell::RunRebuildTool(ctx);
      return 5;
    case 5:
      SetDbMenusVisible(ctx, true);
      LoadAllStructBD(ctx);
      // Tested after the load, because loading the structures can leave the database off; the
      // menus shown above are then hidden again, and the table check is skipped.
      if (!ctx.shell.BDEnabled) SetDbMenusVisible(ctx, false);
      else RefuseForeignTables(ctx);
      ctx.Part<shell::WrBDState>().StopInBDShown = true;
      return 6;
    case 6:
      if (!ctx.shell.BDEnabled) return 7;  // no table is made from a structure that did not load
      OpenTabMesk(ctx);
      shell::Call(h.ShowRefreshBD);
      return 7;
    case 7:
      return 8;
    case 8:
      if (!ctx.shell.BDEnabled) return 9;
      OpenMainTables(ctx);
      RefreshAllBD(ctx);
      shell::Call(h.RdSplitterPos);
      shell::Call(h.SetPollHints);
      shell::Call(h.LoadPollSchedule);
      FillCorCheckList(ctx);
      // The list is written only where the file is missing; an existing one is kept.
      if (!QFile::exists(ctx.Path(QStringLiteral("Current\\SynCor.000")))) WrSynCorList(ctx);
      return 9;
    case 9:
      if (edition == 2) {
        shell::SetViewerMode(ctx);
        shell::Call(ctx.Part<shell::MainHooks>().SetSynchButtons);
      }
      if (edition == 1 && ctx.shell.BDEnabled) CreateEdEmAll(ctx);
      return 10;
    case 10:
      if (ctx.Part<shell::MainState>().StartFlagD == 1 && edition == 1) StartHiddenPolling(ctx);
      return shell::WrBDState::kStepDone;
    default:
      return shell::WrBDState::kStepDone;
  }
}

}  // namespace

// Answers whether steps remain. Called outside the step sequence it changes nothing and answers
// false.
bool DbStartStep(shell::AppContext& ctx) {
  auto& w = ctx.Part<shell::WrBDState>();
  if (!w.InDbSteps()) return false;
  const quint8 step = w.WrBDStep;
  const quint8 next = RunStep(ctx, step);
  // A step can reach code that sets WrBDStep itself. If step 6 finds another number there on its
  // return, that number stays and its answer 7 is dropped.
  if (w.WrBDStep == step) w.WrBDStep = next;  // unless the window was closed meanwhile
  return w.InDbSteps();
}

void RunWrBDOperation(shell::AppContext& ctx, quint8 operation) {
  auto& h = ctx.Part<BDmeskHooks>();
  switch (operation) {
    case 2:
      // The engine is checked again here, since this operation does not go through step 2.
      if (platform::BDEInstalled(ctx)) OpenMainTables(ctx);
      else DatabaseOff(ctx);
      return;
    case 3:
      // Operations 3 and 4 take their input from WrBDText, so it must be set before they run.
      WrChangedLinkCfg(ctx, ctx.Part<shell::WrBDState>().WrBDText);
      return;
    case 4:
      WrChangedGas(ctx, ctx.Part<shell::WrBDState>().WrBDText);
      return;
    case 5:
      if (ctx.Part<BDmeskRecord>().GroupChartFlag != 1) shell::Call(h.BuildCorGraf);
      return;
    default:
      return;
  }
}

}  // namespace database
