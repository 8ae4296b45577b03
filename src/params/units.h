#pragma once
#include <QString>

namespace shell {
class AppContext;
}

// Units of pressure, volume or mass, and heat; the volume-to-mass conversion.
namespace params {

// The shared unit caption of row 0 MPa, 1 kgf/cm2, 2 cubic metres, 3 kg in the UI language.
QString UnitCaption(shell::AppContext& ctx, int row);

// Densities by gas code (natural gas, argon, carbon dioxide, oxygen, nitrogen, dry air).
extern const float DensityTab[6];
// Energies stored in Gcal-based units are shown times this once GJ was chosen.
constexpr double kGcalToGJ = 4.1868;

void UpdateMassMode(shell::AppContext& ctx);
QString MassModeByCfg(shell::AppContext& ctx, quint8 cfg);
bool IsMassAccounting(shell::AppContext& ctx);
bool MassModeOn(shell::AppContext& ctx);
float VolToMass(shell::AppContext& ctx, double value);
void SetVolUnitCaps(shell::AppContext& ctx, const QString& unit);
void SetPressUnit(shell::AppContext& ctx, const QString& unit);
QString EnergyUnitGJ(shell::AppContext& ctx);
void SetEnergyUnitGJ(shell::AppContext& ctx);
// The Gcal or GJ text of the heat unit in use; EsUnitCaption: the same in brackets.
QString HeatUnitText(shell::AppContext& ctx);
QString EsUnitCaption(shell::AppContext& ctx);

}  // namespace params
