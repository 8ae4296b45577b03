#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

namespace shell {
class AppContext;
}

namespace devices {

// Hex digits with blanks ignored as bytes in their order; nothing for an odd digit count, a
// character that is no hex digit or a byte count other than `bytes`.
std::optional<QByteArray> HexBytes(const QString& text, int bytes);

// The hex converters of the debug panel: the edit's bytes (lowest first) as a single float
// (eHexFloat), a time stamp (eHexDT: seconds with cbDT_sec ticked, else minutes since
// 01.01.2000), an unsigned 32-bit (eHexLong) or 16-bit (eHexInt) number, each line appended
// to mDeb. An edit that holds no such bytes shows the error box naming it. False for another
// edit.
bool HexDebugConvert(shell::AppContext& ctx, const QString& edit);

}  // namespace devices
