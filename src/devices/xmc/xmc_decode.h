#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace devices {

// Decodes the register data of read command n (1..17) into the controls and the sensor
// table of TfTavoTM_C and the engine state. Function-3 data lead with the serial number,
// which is skipped; values are little-endian.
void DecodeReadPayload(shell::AppContext& ctx, int n, const QByteArray& data);
// DecodeRdReply_XMC: RxPayload of the classic link for XmcCmdNo.
void DecodeRdReply_XMC(shell::AppContext& ctx);

}  // namespace devices
