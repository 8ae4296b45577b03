#pragma once
#include <QByteArray>
#include <QDateTime>

namespace archives {

class RsNewCRecord;

// A frame or page dump in the frame log while frame logging, chDebug and the window are
// all on: the time stamp in red, then for kinds 0..2 one line "<len>:: <hex> $$$ <text>"
// (black, green, red), for kind 3 (a page, only while DebugNewC) the 12 header bytes and
// the rest in rows of 16 with their offsets.
void DebugLogFrame(RsNewCRecord& rec, const QDateTime& now, int kind, const QByteArray& frame);

}  // namespace archives
