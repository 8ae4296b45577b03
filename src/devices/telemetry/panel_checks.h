#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// True when a device access level has been granted (CorAccessLevel not 0); otherwise the
// person is asked to enter a password first.
bool ChkPassEntered(shell::AppContext& ctx);
// True when the discrete text lDis_Sens of the parameters window holds a valve letter
// ("R" or "S"); otherwise the person is told that the configuration has no valve.
bool HasValve_TM(shell::AppContext& ctx);
// The meter output of a divider: "НЧ" for 0, else "ВЧ", then " дел." (Ukrainian " діл. ",
// English " div. ") and the divider in decimal.
QString MetOutText(shell::AppContext& ctx, quint8 divider);

}  // namespace devices
