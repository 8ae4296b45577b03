#pragma once
#include <QByteArray>

namespace devlink {

// The double-read test of a 64-parameter block: true when `block` equals `prev`, compared
// as 64 pieces of 4 bytes, skipping the pieces that change by themselves for the block
// that starts at parameter `paramNum` (0: pieces 17..32 and 38; 64: 9..16, 33..34, 38..39;
// 128: all).
bool SameParBlock(const QByteArray& block, const QByteArray& prev, int paramNum);

}  // namespace devlink
