#pragma once
#include <QByteArray>

namespace shell {
class AppContext;
}

namespace archives {

// The two-byte address of a page request: page number with bit 15 set, high byte first.
QByteArray PageAddressBytes(quint16 page);
// Logs the scan line of the request, keeps the page number in CurPageNo and gives the
// address bytes.
QByteArray PageRequestAddress(shell::AppContext& ctx, quint16 page);

}  // namespace archives
