#include "par_block.h"

namespace devlink {

namespace {

// Pieces counted from 1, as the skip lists name them.
bool Skipped(int paramNum, int piece) {
  switch (paramNum) {
    case 0:
      return (piece >= 17 && piece <= 32) || piece == 38;
    case 64:
      return (piece >= 9 && piece <= 16) || piece == 33 || piece == 34 || piece == 38 || piece == 39;
    case 128:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool SameParBlock(const QByteArray& block, const QByteArray& prev, int paramNum) {
  for (int piece = 1; piece <= 64; ++piece) {
    if (Skipped(paramNum, piece)) continue;
    const int at = (piece - 1) * 4;
    if (block.mid(at, 4) != prev.mid(at, 4)) return false;
  }
  return true;
}

}  // namespace devlink
