#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// Current\tr_gr.000: the heights of the group selection window's panels pSelGr and pSlimArc
// (TrGrHeightGr, TrGrHeightSlim), one decimal integer a line.

// RdTrGr: both 150 without the file; a line that is no integer, or is missing, reads 0.
void RdTrGr(shell::AppContext& ctx);
// WrTrGr: the two heights as the whole file; a file that cannot be written is left as it was,
// silently.
void WrTrGr(shell::AppContext& ctx);

}  // namespace dbreports
