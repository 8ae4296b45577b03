#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace reports {

// The windows in the views of the PLH and telemetry editions.
// The eight archive grids of the parameters window hidden.
void HideArcGrids(shell::AppContext& ctx);
// The edition 3 column widths of the archive grids (width 1 collapses a column).
void SetArcColWidths(shell::AppContext& ctx);
// The settings window reduced to its corrector port panel, 240 x 300.
void SetSettingsView(shell::AppContext& ctx);
// The exchange window of editions 3 to 6 and 8: the PLH write tool, no memory key, only the
// manufacturer's password.
void SetNewCorWinView(shell::AppContext& ctx);
// The PLH panel of the parameters window locked at level 0, open from level 1.
void ApplyAccessLevelPLH(shell::AppContext& ctx, quint8 level);
// The general parameter controls copied into the PLH panel.
void CopyParsToPLHPanel(shell::AppContext& ctx);
// The parameters window in the PLH view: the panel, the edition captions, the meter list,
// the controls of the other lines hidden.
void SetCorViewEdition(shell::AppContext& ctx);
// The parameters window prepared before it opens from the main menu.
void PrepareCorrectPanels(shell::AppContext& ctx);

}  // namespace reports
