#include "par_block.h"

#include <QByteArrayView>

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

// Piece of 4 bytes at `at`, shorter or empty past the end.
QByteArrayView Piece(QByteArrayView bytes, qsizetype at) {
  return at >= bytes.size() ? QByteArrayView() : bytes.sliced(at, std::min<qsizetype>(4, bytes.size() - at));
}

}  // namespace

bool SameParBlock(const QByteArray& block, const QByteArray& prev, int paramNum) {
  for (int piece = 1; piece <= 64; ++piece) {
    if (Skipped(paramNum, piece)) continue;
    const qsizetype at = (piece - 1) * 4;
    if (Piece(block, at) != Piece(prev, at)) return false;
  }
  return true;
}

}  // namespace devlink
