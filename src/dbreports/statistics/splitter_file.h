#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// Current\track.000: the heights of the polling console's panels Panel_ChCor and Panel_Quest
// and of the database window's Panel1, one 16-bit decimal a line in that order.

// WrSplitterPos: the three heights written as the whole file; a file that cannot be written
// is reported with its path in the interface language, and false.
bool WrSplitterPos(shell::AppContext& ctx);
// RdSplitterPos: the lines of the file to its end, the first three setting the heights in
// order: blanks removed, a line that is no integer reads 0, the low 16 bits kept; further
// lines are ignored, heights without a line keep their value, and without a file all do.
void RdSplitterPos(shell::AppContext& ctx);

}  // namespace dbreports
