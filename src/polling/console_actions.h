#pragma once
#include "charg_record.h"

namespace shell {
class AppContext;
}

namespace polling {

// The polling console's actions: the tool bar, the lists and the window's opening and
// closing. Refusals are error boxes; the state stays as it was.

// A tool-bar button pressed (ToolBar_Ch); ToolButton_Exit is the window's own.
void ToolBar_Ch(shell::AppContext& ctx, ChargRecord::Id button);

// The selected group's poll after the person's yes: mode 2 from its first device.
void StartGroupPoll(shell::AppContext& ctx);
// ToolButton_Cycle: synchronisation under the switch, else polling by schedule.
void CycleClick(shell::AppContext& ctx);
// The gas editor: on the gas list's current row when it has one, else for a new gas.
void EditGas(shell::AppContext& ctx);
// The chart set-up of the selected device.
void OpenCorChartOfSel(shell::AppContext& ctx);
// The archive-presence bytes of every archive grid of TCorrect that holds more than 2 rows.
void MarkFilledArcGrids(shell::AppContext& ctx);
// "Настройка...": the paged line's selective read when the port may be used.
void StartTuningRead(shell::AppContext& ctx);
// The database tables window for the selected device.
void OpenTablesWindow(shell::AppContext& ctx);

// List handlers. A right button on the device or group list opens its menu unless a poll
// runs. A person's click on a device tick in modes 2 and 3 is put back, with the error.
void DeviceListMenu(shell::AppContext& ctx);
void GroupListMenu(shell::AppContext& ctx);
void DeviceTickClicked(shell::AppContext& ctx, int item);
void GroupItemClicked(shell::AppContext& ctx, int item);
void GroupTickClicked(shell::AppContext& ctx, int item);
void SetAllDeviceTicks(shell::AppContext& ctx, bool on);
void SelectEdgeDevice(shell::AppContext& ctx, bool last);
// CheckBox_Look: the search panel's height.
int LookPanelHeight(shell::AppContext& ctx);

// The splitters moved: the heights kept and written to the splitter file.
void Splitter_Ch(shell::AppContext& ctx, int panelChCorHeight);
void Splitter_Q(shell::AppContext& ctx, int panelQuestHeight);

// FormShow and FormClose of the console.
void ChargShow(shell::AppContext& ctx);
void ChargClose(shell::AppContext& ctx);

}  // namespace polling
