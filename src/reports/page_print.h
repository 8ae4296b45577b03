#pragma once

namespace shell {
class AppContext;
}

namespace reports {

// The tick of the report window's Timer1: it disables itself and runs the print dialog.
void Timer1Tick(shell::AppContext& ctx);
// The print dialog over the sheets 1..PageNo; a confirmed range is printed.
void PrintPagesDialog(shell::AppContext& ctx);
// Prints the sheets FirstPage..LastPage in the report font, each sheet from a new physical
// page; a missing sheet file is skipped. Without an installed printer the print goes to a PDF
// file that a save dialog proposes in Text\; the closing message names it.
void PrintPageFiles(shell::AppContext& ctx);

}  // namespace reports
