#pragma once
#include "print_ku_record.h"

namespace shell {
class AppContext;
}

namespace reports {

// The report window TPrint_ku: what its timers, menu, option controls and close do, on its
// record PrintKuRecord.

// The opener: RepCallerKind := kind, then the window "TPrint_ku" opens.
void ShowPrint_ku(shell::AppContext& ctx, quint8 kind);
// A report run in output mode 1, 2 or 3: the database path when the database box is ticked,
// else BeginReport and the progress window "TWaitPr".
void ShowWaitPr(shell::AppContext& ctx, quint8 mode);

// Timer_Init: captions, the energy unit, Current\report.000, the edition rules, the database
// view by RepCallerKind and the menu items whose windows are there.
void PrintKuInit(shell::AppContext& ctx);
// The captions of the interface language.
void SetPrintKuCaptions(shell::AppContext& ctx);
// A menu item by its control id (N2, N6, N5, N3, N4, fExcel_csv, N12, N13, putStat, cAlarm,
// hPO, N11, HelpBD, stepWin, N8).
void PrintKuMenu(shell::AppContext& ctx, PrintKuRecord::Id item);
// A click on an option control, after the record took its new state.
void PrintKuOptionClick(shell::AppContext& ctx, PrintKuRecord::Id control);
// Right mouse button released over the preview: saves its lines as a text file.
void SavePreview(shell::AppContext& ctx);
// FormShow and FormClose.
void PrintKuShow(shell::AppContext& ctx);
void PrintKuClose(shell::AppContext& ctx);

}  // namespace reports
