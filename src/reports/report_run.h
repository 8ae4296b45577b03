#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// The report text file RepDay in the program folder: code page 1251 lines ended by CR LF.
QString RepDayPath(const shell::AppContext& ctx);
// The sheet file RpList<n>.
QString SheetPath(const shell::AppContext& ctx, int n);

// Takes the period of the report window into RepDateBeg, RepDateEnd and RepMonthBeg and
// creates RepDay anew: 1 when it is open, 0 after a message (a date that is no valid date, a
// period that ends before it starts, a file that cannot be created).
quint8 OpenReport(shell::AppContext& ctx);
// Starts a single-corrector run in output mode 1 (preview), 2 (sheets) or 3 (print); true when
// RepDay is open for the builders.
bool BeginReport(shell::AppContext& ctx, quint8 mode);
// Appends the line and CR LF to RepDay. A write that fails is shown with the path, closes the
// file and leaves the run without output.
void WrRepLine(shell::AppContext& ctx, const QString& line);
// Ends the run: the footer, RepDay closed, then the output of RepOutMode.
void FinishReport(shell::AppContext& ctx);
// Deletes the sheet files 1 to 100 and RepDay.
void ClearReportFiles(shell::AppContext& ctx);

}  // namespace reports
