/*
 * Carries out what a person does in the polling console: ToolBar_Ch sends a pressed button to its
 * action, and the other handlers serve the lists, the splitters and the window's opening and
 * closing. The functions keep no state of their own but work on records found through the context,
 * mainly ChargRecord, PollFlags and ConsoleState. Windows are opened by class name through the
 * UiPort, and other work is reached through hook slots. Where a selection, a filled list or an
 * idle poll is needed, it is tested first and an error box ends the action.
 */
#include "console_actions.h"

#include "archives/classic/alarm_signal.h"
#include "archives/paged/exchange_machine.h"
#include "archives/paged/exchange_port_ready.h"
#include "archives/paged/exchange_state.h"
#include "archives/paged/exchange_window_hooks.h"
#include "console_controls.h"
#include "console_hooks.h"
#include "console_timers.h"
#include "cor_menu.h"
#include "database/field_access.h"
#include "database/queries.h"
#include "database/kinds.h"
#include "database/registry.h"
#include "database/table_set.h"
#include "group_file.h"
#include "group_index.h"
#include "group_menu.h"
#include "link/classic_link.h"
#include "params/correct_hooks.h"
#include "params/correct_record.h"
#include "poll_events.h"
#include "shell/poll_flags.h"
#include "poll_machine.h"
#include "poll_hooks.h"
#include "radsil.h"
#include "schedule.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/rebuild_tool.h"
#include "shell/settings_record.h"

namespace polling {
namespace {

using R = ChargRecord;
using Icon = shell::UiPort::Icon;
constexpr int kGasSlot = 10;

// Returns nothing, which lets the handlers below refuse and leave in one statement, "return
// Error(...)".
void Error(shell::AppContext& ctx, const QString& text) { ctx.ui().Message(text, Icon::Error); }
R& Rec(shell::AppContext& ctx) { return ctx.Part<R>(); }
shell::CheckListModel& Devices(shell::AppContext& ctx) { return Rec(ctx).CheckListBox_ChCor; }
shell::CheckListModel& Groups(shell::AppContext& ctx) { return Rec(ctx).CheckListBox_ChGroup; }
// The button serves as the key to the window's class name, so it needs an entry in the table
// behind ButtonWindow.
void Open(shell::AppContext& ctx, R::Id button, int mode) { ctx.ui().OpenWindow(ButtonWindow(button), mode); }

bool DeviceSelected(shell::AppContext& ctx) {
  if (Devices(ctx).ItemIndex() >= 0) return true;
  Error(ctx, QStringLiteral("Не выбран прибор!!!"));
  return false;
}

bool DevicesListed(shell::AppContext& ctx) {
  if (Devices(ctx).Count() > 0) return true;
  Error(ctx, QStringLiteral("В БД нет данных!!!"));
  return false;
}

// The registry is positioned on the selected device before the editor opens.
void EditSelectedCor(shell::AppContext& ctx) {
  if (!DeviceSelected(ctx)) return;
  database::FindCorMesk(ctx, CorIdOfItem(ctx, Devices(ctx).ItemIndex()));
  Open(ctx, R::ToolButton_edCor, 1);
}

void ClearLogs(shell::AppContext& ctx) {
  if (!ctx.ui().Confirm(QStringLiteral("Окна просмотра очистить?"))) return;
  Rec(ctx).RichEdit_WinCh.Clear();
  Rec(ctx).RichEdit_StepQuest.Clear();
}

// Kind 1 tells the hook that the stop button asked; ChargClose passes 2.
void StopClick(shell::AppContext& ctx) {
  if (ctx.Part<PollFlags>().PollMode == 0) return Error(ctx, QStringLiteral("нет запущенных процессов"));
  shell::Call(ctx.Part<ConsoleHooks>().StopPolling, quint8(1));
}

void SelGroupClick(shell::AppContext& ctx) {
  if (Groups(ctx).ItemIndex() < 0) return Error(ctx, QStringLiteral("Не выбрана группа!!!"));
  StartGroupPoll(ctx);
}

bool Synch(shell::AppContext& ctx) {
  return ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_SynchBD);
}

}  // namespace

void ToolBar_Ch(shell::AppContext& ctx, R::Id button) {
  // The enabled state in the record is the gate, so a button switched off by SetPollControls or
  // SetSynchButtons does nothing even if the call did not come from a click.
  if (!Rec(ctx).Enabled(button)) return;
  switch (button) {
    case R::ToolButton_Cycle: return CycleClick(ctx);
    case R::ToolButton_Sleep: return shell::Call(ctx.Part<ConsoleHooks>().HideToTray);
    case R::ToolButton_SelCor:
      if (DeviceSelected(ctx)) StartCorPollOfSel(ctx);
      return;
    case R::ToolButton_SelGr: return SelGroupClick(ctx);
    case R::ToolButton_Print: return Open(ctx, button, 4);
    case R::ToolButton_edCor: return EditSelectedCor(ctx);
    case R::ToolButton_Group:
      if (CanMakeGroup(ctx)) ShowRadSil(ctx, 0);
      return;
    case R::ToolButton_edGas: return EditGas(ctx);
    case R::ToolButton_Cor: return OpenCorChartOfSel(ctx);
    case R::ToolButton_Gr:
      if (DevicesListed(ctx)) Open(ctx, button, 1);
      return;
    case R::ToolButton_wrFileBD: return Open(ctx, button, 1);
    case R::ToolButton_OpenFileBD: return Open(ctx, button, 2);
    case R::ToolButton_Help:
      return shell::Call(ctx.Part<params::CorrectHooks>().OpenHelp, ctx.Path(QStringLiteral("BD.hlp")));
    case R::ToolButton_BD: return OpenTablesWindow(ctx);
    case R::ToolButton_ClearWin: return ClearLogs(ctx);
    case R::ToolButton_Stop: return StopClick(ctx);
    case R::ToolButton_Sound: return archives::AlarmSoundOff(ctx);
    case R::ToolButton_Tuning: return StartTuningRead(ctx);
    default: return;
  }
}

// Needs a selected group, which SelGroupClick tests before calling. The group's file is read first
// because both its devices and its tasks are loaded from it. The tasks must be loaded before the
// question, since a group without tasks is refused and the person is not asked at all.
void StartGroupPoll(shell::AppContext& ctx) {
  auto& rec = Rec(ctx);
  const QString name = GrNameOfItem(ctx, Groups(ctx).ItemIndex());
  rec.SetText(R::LabeledEdit_curGroup, name);
  SelectGroupIndex(ctx);
  const QString file = ReadGroupFile(ctx);
  LoadGroupDevices(ctx, file);
  LoadGroupTasks(ctx, file, false);
  if (!GroupHasTasks(ctx)) return Error(ctx, QStringLiteral("группа \"%1\" нет заданий!!!").arg(name));
  if (!ctx.ui().Confirm(QStringLiteral("запустить опрос группы * %1").arg(name))) return;
  BeginGroupPoll(ctx);
}

void CycleClick(shell::AppContext& ctx) {
  // With the synchronisation switch on, the button does not poll. The tables are closed first,
  // then the directory window must answer true; an empty slot or a false answer ends the action.
  // RebuildDone is zeroed before the rebuild tool starts, so a value left by an earlier run does
  // not remain.
  if (Synch(ctx)) {
    auto& main = ctx.Part<shell::MainHooks>();
    shell::Call(main.CloseTabMeskAll);
    if (!main.ShowDirSynch || !main.ShowDirSynch()) return;
    ctx.Part<shell::MainState>().RebuildDone = 0;
    shell::RunRebuildTool(ctx);
    ctx.ui().OpenWindow(QStringLiteral("TWr_BD"), 1);
    return;
  }
  StartSchedulePoll(ctx);
}

void EditGas(shell::AppContext& ctx) {
  // An empty gas number means there is no current row: the editor then opens in mode 0 for a new
  // gas, otherwise in mode 1.
  const bool haveRow = !database::GetFieldBD(ctx, kGasSlot, database::gas::gNum).isEmpty();
  Open(ctx, R::ToolButton_edGas, haveRow ? 1 : 0);
}

// A selection is optional here. With devices listed but none selected, the registry position is
// left alone and the window opens all the same.
void OpenCorChartOfSel(shell::AppContext& ctx) {
  if (!DevicesListed(ctx)) return;
  const int sel = Devices(ctx).ItemIndex();
  if (sel >= 0) database::FindCorMesk(ctx, CorIdOfItem(ctx, sel));
  Open(ctx, R::ToolButton_Cor, 1);
}

void MarkFilledArcGrids(shell::AppContext& ctx) {
  const auto& cor = ctx.Part<params::CorrectRecord>();
  auto& present = ctx.Part<devlink::ClassicLink>().ArcPresentCor;
  const std::pair<const char*, int> grids[] = {
      {"StringGrid6", 2}, {"StringGrid1", 3}, {"StringGrid3", 4}, {"StringGrid4", 5},
      {"StringGrid2", 6}, {"StringGrid5", 8}, {"StringGrid_Rez", 9},
  };
  // Three rows or more set the kind's byte to 1, while a grid of two rows leaves it untouched.
  // Bytes are set here but not cleared, so a mark made earlier survives.
  for (const auto& [grid, kind] : grids)
    if (cor.Grid(QString::fromLatin1(grid)).RowCount() > 2) present[kind] = 1;
}

void StartTuningRead(shell::AppContext& ctx) {
  // The port is tested before anything is prepared, so a refusal leaves the selective read
  // untouched.
  if (!archives::CheckPortReady(ctx)) return;
  archives::PrepareSelRead(ctx);
  shell::Call(ctx.Part<archives::ExchWindowHooks>().ShowWrRdEEp, 5);
}

// The order matters: the hook prepares the window, the open tables are closed, and only then is
// the registry positioned on the selected device. ShowCorTabsBD comes after that because it
// refreshes for the device the registry stands on. Without a selection both steps are skipped and
// the window still opens.
void OpenTablesWindow(shell::AppContext& ctx) {
  auto& hooks = ctx.Part<ConsoleHooks>();
  shell::Call(hooks.PrepareBDmesk, ctx.Part<ConsoleState>().HintsOn);
  CloseAllBD(ctx);
  const int sel = Devices(ctx).ItemIndex();
  if (sel >= 0) {
    database::FindCorMeskClose(ctx, CorIdOfItem(ctx, sel));
    shell::Call(hooks.ShowCorTabsBD);
  }
  Open(ctx, R::ToolButton_BD, 0);
}

void DeviceListMenu(shell::AppContext& ctx) {
  if (ctx.Part<PollFlags>().PollMode != 0) return Error(ctx, QStringLiteral("Занято !!!"));
  ShowSelRegC(ctx);
}

void GroupListMenu(shell::AppContext& ctx) {
  if (ctx.Part<PollFlags>().PollMode != 0) return Error(ctx, QStringLiteral("Занято !!!"));
  ShowSelRegG(ctx);
}

// Expects to be called after the click has already changed the tick, so inverting it once more
// restores the old state. In modes other than 2 and 3 the click stands.
void DeviceTickClicked(shell::AppContext& ctx, int item) {
  const quint8 mode = ctx.Part<PollFlags>().PollMode;
  if (mode != 2 && mode != 3) return;
  Devices(ctx).SetChecked(item, !Devices(ctx).Checked(item));
  Error(ctx, QStringLiteral("режим выборочного опроса - группа!!! Коррекция запрещена"));
}

void GroupItemClicked(shell::AppContext& ctx, int item) {
  Groups(ctx).SetItemIndex(item);
  // Ticks left from an earlier choice are dropped before the group's devices are loaded; the
  // reverse order would wipe what loading had set.
  Devices(ctx).SetAllChecked(false);
  SelectGroupIndex(ctx);
  LoadGroupDevices(ctx);
}

// The tick is cleared whatever the click made of it, so a person cannot set one this way. The
// ticks are written only after that.
void GroupTickClicked(shell::AppContext& ctx, int item) {
  Groups(ctx).SetItemIndex(item);
  Groups(ctx).SetChecked(item, false);
  WrGroupChecks(ctx);
}

void SetAllDeviceTicks(shell::AppContext& ctx, bool on) { Devices(ctx).SetAllChecked(on); }

void SelectEdgeDevice(shell::AppContext& ctx, bool last) {
  const int count = Devices(ctx).Count();
  // An empty list keeps its selection; with 5 devices the last one is item 4.
  if (count > 0) Devices(ctx).SetItemIndex(last ? count - 1 : 0);
}

int LookPanelHeight(shell::AppContext& ctx) { return Rec(ctx).Checked(R::CheckBox_Look) ? 100 : 22; }

void Splitter_Ch(shell::AppContext& ctx, int panelChCorHeight) {
  // WrSplitterPos takes no argument, so the new height must be in the shell state before the hook
  // is called.
  ctx.shell.ChargSplitTop = panelChCorHeight;
  shell::Call(ctx.Part<ConsoleHooks>().WrSplitterPos);
}

void Splitter_Q(shell::AppContext& ctx, int panelQuestHeight) {
  ctx.shell.ChargSplitBottom = panelQuestHeight;
  shell::Call(ctx.Part<ConsoleHooks>().WrSplitterPos);
}

// Window buttons are brought up to date on each showing, but Timer_Init starts only while
// StartFlagD is set.
void ChargShow(shell::AppContext& ctx) {
  ctx.Part<archives::ExchState>().PollWinOpen = 1;
  SetWindowButtons(ctx);
  if (ctx.Part<shell::MainState>().StartFlagD) ctx.Part<ConsoleTimers>().Timer_Init.Start();
}

// Both open flags are cleared whichever way the closing goes. With ProgEdition 2 the parameters
// window is shown again and the tables are closed, and the function returns without calling
// StopPolling. Otherwise polling is stopped with kind 2.
void ChargClose(shell::AppContext& ctx) {
  ctx.Part<shell::MainState>().ChargBDOpen = 0;
  ctx.Part<archives::ExchState>().PollWinOpen = 0;
  if (ctx.shell.ProgEdition == 2) {
    shell::Call(ctx.Part<ConsoleHooks>().ShowCorrectWindow);
    database::TableSet& tables = database::Tables(ctx);
    tables.CloseTabBD(database::kind::Mesk);
    tables.CloseArcTabsBD();
    return;
  }
  shell::Call(ctx.Part<ConsoleHooks>().StopPolling, quint8(2));
}

}  // namespace polling
