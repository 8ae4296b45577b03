#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace shell {
class AppContext;
class ControlRecord;
class GridModel;
}  // namespace shell

namespace archives {

// The seven archive grids of the parameters window in the order the gap check examines them:
// hourly, daily, monthly, alarm, interventions, operational, service.
inline const std::array<QString, 7> kGapGridNames = {
    QStringLiteral("StringGrid6"), QStringLiteral("StringGrid1"), QStringLiteral("StringGrid3"),
    QStringLiteral("StringGrid4"), QStringLiteral("StringGrid2"), QStringLiteral("StringGrid5"),
    QStringLiteral("StringGrid_Rez")};

// Archive names paired with the grids above.
extern const std::array<QString, 7> ArcKindNames;

using ArcGridSet = std::array<const shell::GridModel*, 7>;

// The grids of kGapGridNames taken from the parameters window's record.
ArcGridSet ArcGridsOf(const shell::ControlRecord& correct);

// Cell (col, row) of grid g, g counted from 1 as the archives are numbered; empty for any
// other g and outside the grid.
QString GetArcGridCell(const ArcGridSet& grids, int g, int col, int row);

// One line per row inside the filled part of a grid that has empty cells:
// "<archive name> ном.зап.<row - 1>".
QStringList ArcGapLines(const ArcGridSet& grids);

// Writes the lines of ArcGapLines into "Current\ErrGr.000" (code page 1251, CR LF), anew at
// every run. A write failure is told to the person in the interface language; false then.
bool CheckArcGaps(shell::AppContext& ctx, const shell::ControlRecord& correct);
// The same on the parameters window's record (its menu item "КОНТРОЛЬ ДЫРОК").
bool CheckArcGaps(shell::AppContext& ctx);

}  // namespace archives
