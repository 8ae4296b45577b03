/*
 * Turns gigajoule values and texts into the energy unit chosen by UnitIdx, which selects both the
 * factor and the number of decimal places.
 */
#include "energy_units.h"

#include "app_context.h"
#include "caption_tables.h"
#include "number_text.h"

namespace shell {

namespace {
constexpr quint8 kEnergyPlaces[3] = {4, 2, 1};

// Guards the lookups at UnitIdx - 1: 0 would give index -1, and 4 would read past the three
// places.
bool KnownUnit(quint8 unit) { return unit >= 1 && unit <= 3; }
}  // namespace

quint8 EnergyDecimals(const AppContext& ctx) {
  const quint8 u = ctx.shell.UnitIdx;
  return KnownUnit(u) ? kEnergyPlaces[u - 1] : 4;
}

double GJToEnergyUnit(const AppContext& ctx, double gj) {
  const quint8 u = ctx.shell.UnitIdx;
  return KnownUnit(u) ? gj * EnergyFactors[u - 1] : gj;
}

QString GJTextToEnergyText(AppContext& ctx, const QString& gjText) {
  const double gj = TextToReal(ctx, gjText);
  if (!KnownUnit(ctx.shell.UnitIdx)) return {};
  return FloatToTextTrim(9, EnergyDecimals(ctx), GJToEnergyUnit(ctx, gj));
}

}  // namespace shell
