#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// Output mode 1: every line of RepDay, the title included, in the preview, characters below
// 32 dropped and the numero sign shown as "N".
void PreviewReport(shell::AppContext& ctx);
// The counting pass over RepDay: RepPageTotal := the sheets the writing pass makes; false after
// the over-long line warning or when RepDay cannot be read.
bool CountReportPages(shell::AppContext& ctx);
// Splits RepDay into the sheet files RpList1, RpList2, ..., each line with LeftMargin blanks in
// front and also shown in the preview; true when the whole text was split.
bool SplitReportPages(shell::AppContext& ctx);
// The writing pass of the split alone, after the counting pass set RepPageTotal.
bool WriteReportPages(shell::AppContext& ctx);
// One line to the current sheet (the numero sign kept) and to the preview ("N"); false after
// a write error was shown.
bool WritePageLine(shell::AppContext& ctx, const QString& line);

}  // namespace reports
