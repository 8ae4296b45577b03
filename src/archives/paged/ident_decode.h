#pragma once
#include <QByteArray>
#include <functional>

namespace shell {
struct State;
}

namespace archives {

struct PagedState;

// The field-bytes logger of the decoders (DebugLogFrame with kind 0); may be empty.
using LogBytesFn = std::function<void(const QByteArray& bytes)>;

// Identification page (page 0, as read: at least 128 bytes). Head fields: entries 0
// (dSerN), 1 (dSerC), 2 (fPmx) and 7 (the time stamp); word fields: entries 3 (spgn)
// and 4..6 (wPgV0..wPgV2). Each entry keeps at most 42 characters.
void DecodeIdentHead(shell::State& st, PagedState& ps, const QByteArray& page, const LogBytesFn& log);
void DecodeIdentWords(PagedState& ps, const QByteArray& page, const LogBytesFn& log);

}  // namespace archives
