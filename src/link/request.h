#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace devlink {

// Stores a read request (further blocks follow with the argument + 1 each), clears
// RxBufRS, sets the expected reply length and sends the 4-byte frame.
void SendRdReq(shell::AppContext& ctx, quint8 cmd, quint8 arg, quint8 count, int tries, quint16 blocks);
// The same for a write of `data` (at most 255 bytes; the length travels as one byte).
void SendWrReq(shell::AppContext& ctx, quint8 cmd, quint8 arg, const QByteArray& data, int tries, quint16 blocks);
// Sends the stored request again with the given tries.
void ResendRequest(shell::AppContext& ctx, int tries);

}  // namespace devlink
