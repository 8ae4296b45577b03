#pragma once
#include <QString>

namespace shell {
class AppContext;
}

// Shell services this subsystem uses that the shell does not offer yet: the shared unit
// captions and the volume-decimals setting.
namespace params::bridge {

// Unit captions by row (0 MPa, 1 kgf/cm2, 2 m3, 3 kg) in the UI language.
QString UnitCaption(shell::AppContext& ctx, int row);
// VolDecimals := the volume-decimals setting.
void ReloadVolDecimals(shell::AppContext& ctx);

}  // namespace params::bridge
