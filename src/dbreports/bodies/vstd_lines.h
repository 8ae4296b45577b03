#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The total standard volume lines, in the report language, when "Vстд.об" is ticked, the
// total is shown in the parameters window and the edition prints it (not 3; the stored-text
// lines not in 5 either).
// The start total as stored by the newer correctors, and the stored start energy.
void PrVstdStartText(shell::AppContext& ctx);
// VstdStartVal.
void PrVstdStartValue(shell::AppContext& ctx);
// VstdEndExt and EnergyEndExt of the newer correctors.
void PrVstdEndText(shell::AppContext& ctx);
// VstdEndVal.
void PrVstdEndValue(shell::AppContext& ctx);

// The start total as the shown total less the standard volumes counted from the report start
// on, today's included: from the daily grid of the parameters window, or from the daily table.
// The start line follows; the database form writes none without daily rows.
void CalcVstdStartTotal(shell::AppContext& ctx);
void CalcVstdStartTotalBD(shell::AppContext& ctx);

}  // namespace dbreports
