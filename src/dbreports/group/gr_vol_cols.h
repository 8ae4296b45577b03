#pragma once

namespace dbreports {

// Where the statistics columns of the group reports find their cells.
inline constexpr int kMarkCol = 16;     // "И/В"
inline constexpr int kSlotMarkCol = 8;  // the mark cell of sgSelArc
inline constexpr int kCorMarkCol = 10;  // the mark cell of sgSlimArc

// The index (0..5) of a volume column k (3..6, 12, 13) among the six sums; -1 for any other.
constexpr int GrVolIndex(int k) {
  switch (k) {
    case 3:
      return 0;
    case 4:
      return 1;
    case 5:
      return 2;
    case 6:
      return 3;
    case 12:
      return 4;
    case 13:
      return 5;
    default:
      return -1;
  }
}
// The sgSelArc cell of column k: date 0, time 1, the volumes 2..7, the mark 8; -1 for others.
constexpr int GrSlotCol(int k) {
  if (k == 1 || k == 2) return k - 1;
  if (k == kMarkCol) return kSlotMarkCol;
  return GrVolIndex(k) >= 0 ? 2 + GrVolIndex(k) : -1;
}
// The sgSlimArc cell of column k: the totals 4..9, the mark 10; -1 for others.
constexpr int GrCorCol(int k) {
  if (k == kMarkCol) return kCorMarkCol;
  return GrVolIndex(k) >= 0 ? 4 + GrVolIndex(k) : -1;
}

}  // namespace dbreports
