#pragma once
#include <QString>

namespace shell {

class AppContext;

// Places of energy texts by UnitIdx: 4 Gcal, 2 kWh, 1 MJ, 4 otherwise.
quint8 EnergyDecimals(const AppContext& ctx);
// GJ x the factor of UnitIdx; a UnitIdx outside 1..3 leaves the value in GJ.
double GJToEnergyUnit(const AppContext& ctx, double gj);
// A GJ text in the energy unit, FloatToTextTrim(9, 4 / 2 / 1 places); empty for another UnitIdx.
QString GJTextToEnergyText(AppContext& ctx, const QString& gjText);

}  // namespace shell
