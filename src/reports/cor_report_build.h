#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// A whole single-corrector report, from the archive grids or from the database when the
// database box is ticked: title, heading by edition, the sections the report window chose,
// the volume summary; the parameter table given back; then FinishReport.
void BuildCorReport(shell::AppContext& ctx);

}  // namespace reports
