#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace devices {

// Archive records (function 0x42) of a kind from first to last, each a new request; the
// range is held to the records the kind has. Returns when the engine window has closed.
void StartArcRead_XMC(shell::AppContext& ctx, int kind, int sub, int first, int last);
// Alarm pages of records first..last (held to 0..127); returns when the window has closed.
void StartPageRead_XMC(shell::AppContext& ctx, int first, int last);

// The request of one record; clears the archive-reply flag. False when nothing went out.
bool SendArcReq_XMC(shell::AppContext& ctx, quint8 kind, quint8 sub, quint16 record);
// The page request of XmcPageNo; clears the reply and answer flags. False when nothing went out.
bool SendPageReq_XMC(shell::AppContext& ctx);

// An archive reply: the exact length of the kind, slave address 1, a sound CRC; the record
// (the reply without its four leading bytes and the CRC) is decoded when its inner CRC holds.
bool ChkArcReplyXMC(shell::AppContext& ctx);
// A page answer as the paged-memory line classifies it (short answer, empty page, page with
// its complemented CRC), then decoded.
bool ChkPageReplyXMC(shell::AppContext& ctx);

}  // namespace devices
