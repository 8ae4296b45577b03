#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The selection serves the group report (FormModes::ModeSelectBD 1), else the group chart.
bool SelReportMode(shell::AppContext& ctx);
// The group the selection is for: the report window's ComboBox_Group in report mode, the
// group chart set-up's ComboBox_NameGr in chart mode (empty without a set-up).
QString SelGroupName(shell::AppContext& ctx);

// SelGrInputOk: a group is named.
bool SelGrInputOk(shell::AppContext& ctx);
// GetSelPeriod: SelArcKind, SelBeg and SelEnd from the report window's archive button, dates
// and times (report mode) or from the group chart set-up (chart mode; the daily chart takes the
// dates alone); GrRowTime := SelBeg. True when an archive was chosen, every date and time reads
// and SelBeg <= SelEnd.
bool GetSelPeriod(shell::AppContext& ctx);

}  // namespace dbreports
