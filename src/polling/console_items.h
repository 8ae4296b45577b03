#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// The identifier of device item `index`: its last 10 characters without blanks.
QString CorIdOfItem(shell::AppContext& ctx, int index);
// The registry and gas lists re-listed, then the registry and every archive table closed.
void CloseAllBD(shell::AppContext& ctx);

}  // namespace polling
