#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace devices {

// SetStatus_XMC: XmcStatus := code, and lErr of TfTavoTM_C shows its text.
void SetStatus_XMC(shell::AppContext& ctx, quint8 code);

}  // namespace devices
