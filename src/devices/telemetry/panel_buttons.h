#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// The telemetry panel's buttons and grids of the parameters window: the current values, the
// valve and the sensor state. False for another control.
bool TmPanelButton(shell::AppContext& ctx, const QString& control);

}  // namespace devices
