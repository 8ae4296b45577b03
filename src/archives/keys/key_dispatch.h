#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "archives/classic/memory_map.h"

namespace shell {
class AppContext;
}
namespace devlink {
struct ClassicLink;
}

// A key's 128 KB archive image, block by block, into the archive decoders of the link.
namespace archives {

struct ArcRdState;
struct KeyState;

// The blocks of a key's archive image.
inline constexpr int kKeyImageBlocks = 512;
// The archive area of key block b; null outside 0..511.
const ArcArea* KeyArcAreaOf(int block);
// The area's name in messages.
QString KeyArcName(quint8 kind);

// Hands the block to the decoder of block KeyBlockNo, copied into the link's payload (whose
// buffer is reused from block to block); false when the decoder refused it.
bool DispatchKeyBlock(shell::AppContext& ctx, QByteArrayView block);
// The states a block goes into, looked up once for a run of blocks.
struct KeyBlockTarget {
  explicit KeyBlockTarget(shell::AppContext& ctx);
  KeyState& k;
  ArcRdState& arc;
  devlink::ClassicLink& L;
};
bool DispatchKeyBlock(const KeyBlockTarget& to, QByteArrayView block);
// For a block that cannot be used: the records of one block skipped; the archive's name.
QString SkipArcBlock(shell::AppContext& ctx);

// Parallel key (TZag_Lpt): the next block read and dispatched.
bool ReadKeyBlockStep(shell::AppContext& ctx);
// The reading run of TZag_Lpt: parameters, then blocks until KeyStop.
void ZagLptRun(shell::AppContext& ctx);
// Closing TZag_Lpt: the database write when the key answered and its data were good.
void ZagLptClose(shell::AppContext& ctx);

}  // namespace archives
