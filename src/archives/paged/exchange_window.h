#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

// The work of the exchange window TfRS_NewC on its record.

// Fills the lists, reads the selection flags and loads the first device (wait window mode 1).
void InitRS_NewCLists(shell::AppContext& ctx);
// The start of the window: link options, edition rules, lists, the device last selected.
void StartRS_NewC(shell::AppContext& ctx);
// The chTavoRS / chTavoDRN / cbModem_MB settings applied to the buttons and panels.
void ApplyLinkOptions(shell::AppContext& ctx);
void ShowNewCPanels(shell::AppContext& ctx, bool visible);
// After a read (wait window mode 2): the lists are re-read and the device just read is
// selected and loaded again.
void RefreshAfterRead(shell::AppContext& ctx);
// The window closes: flags saved, the selected item kept, the database write of a device read.
void CloseRS_NewC(shell::AppContext& ctx);

// Operation buttons.
void RdSelCorrClick(shell::AppContext& ctx);
void RdPParClick(shell::AppContext& ctx);
void RdDRNClick(shell::AppContext& ctx);
void RdFileClick(shell::AppContext& ctx);
// BitBtn_Look: the next hit of the search, "нет данных!!!" when none.
void LookClick(shell::AppContext& ctx);
// sbReport: daily, monthly, daily alarm and interventions ticked, the rest cleared.
void ReportFlagsClick(shell::AppContext& ctx);
// cbArcDay / cbArcAlarmD: both take the state of the clicked one.
void SetDailyPair(shell::AppContext& ctx, bool checked);

// Tool buttons.
void SaveBreakClick(shell::AppContext& ctx);
// The edition's manual, empty for editions without one.
QString HelpPath(int edition, int countryVar);
void HelpClick(shell::AppContext& ctx);
void CallUpClick(shell::AppContext& ctx);
void ClosePhoneClick(shell::AppContext& ctx);
void ModemClick(shell::AppContext& ctx);
void InitRSClick(shell::AppContext& ctx);
void TMClick(shell::AppContext& ctx);
// The group-parameter write window, from the page file or, once confirmed, without data read.
void WrPP_PLHClick(shell::AppContext& ctx);

}  // namespace archives
