#pragma once
#include <QByteArray>
#include <QDateTime>

namespace shell {
class AppContext;
}

namespace archives {

class RsNewCRecord;

// A frame or page dump in the frame log while frame logging, chDebug and the window are
// all on: the time stamp in red, then for kinds 0..2 one line "<len>:: <hex> $$$ <text>"
// (black, green, red), for kind 3 (a page, only while DebugNewC) the 12 header bytes and
// the rest in rows of 16 with their offsets.
void DebugLogFrame(RsNewCRecord& rec, const QDateTime& now, int kind, const QByteArray& frame);
// Whether DebugLogFrame writes anything, so that a caller makes its time stamp only then.
bool DebugFrameLogOn(const RsNewCRecord& rec);

// A frame as hex text, two digits and a blank per byte; the value bytes of a Modbus write
// of a password register show as "**".
QString FrameHexMasked(const QByteArray& frame);
// The newer-protocol link's frame-log slots: sent frames in purple and received chunks
// with their time, while DebugNewC is on.
void RegisterFrameLogHooks(shell::AppContext& ctx);

}  // namespace archives
