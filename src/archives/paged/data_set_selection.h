#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

struct ExchState;

// The 14 data-set flags "0"/"1" in code order: from the selection boxes of TfRS_NewC, or
// from the polling task's archive flags while the group-polling window is open.
QString BuildSelFlags(shell::AppContext& ctx);
bool AnySelFlag(shell::AppContext& ctx);
// Ticks or clears the box of a code; edition 6 keeps codes 4 and 6 cleared.
void SetSelCheck(shell::AppContext& ctx, int code, bool value);
void ApplySelFlags(shell::AppContext& ctx);
// "Current\sel_NC.000": the last line, blanks removed, becomes SelFlagsNC.
void ReadSelFlags(shell::AppContext& ctx);
void ValidateSelFlags(ExchState& ex);
// SelFlagsNC := BuildSelFlags, written as the file's one line; false (with an error box)
// when the file cannot be written.
bool WriteSelFlags(shell::AppContext& ctx);
// The next selected data set from ArcKindNewC on (ArcKindNewC, ArcRowNewC); sets without
// records get poll state 7 on the way. False (ArcKindNewC 0xFF) when none is left.
bool NextSelArcKind(shell::AppContext& ctx);
// Pages of the areas of the selected codes from `first` up to 13.
quint32 TotalSelPages(shell::AppContext& ctx, int first);

}  // namespace archives
