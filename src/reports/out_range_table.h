#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The out-of-range situations table of editions 4, 5, 8 and 9 (with the volume column, 103
// characters) and of edition 6 (without it, 92): header, and rows of the chosen day, month or
// period; no totals. The English header is empty lines.
void PrOutRangeHead(shell::AppContext& ctx);
void PrOutRangeHead6(shell::AppContext& ctx);
void PrOutRangeRows(shell::AppContext& ctx);
// One record of the daily (fromDaily) or the hourly grid as two lines and a rule.
void PrOutRangeRow(shell::AppContext& ctx, bool fromDaily, int row);

}  // namespace reports
