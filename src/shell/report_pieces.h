#pragma once
#include <QString>

namespace shell {

class AppContext;

// Pieces of fixed-width report lines with "|" column borders.
QString Dashes(int n);                            // n "-"; empty below 1
QString DashesMin1(int n);                        // n "-", at least one
QString TableRuleLine(int n);                     // "|" + (n - 2) "-" + "|"; "||" below 3
QString CellLeft(const QString& text, int n);     // "|" + text padded to n (never cut)
QString CellBoxed(const QString& text, int n);    // "|" + text padded to n + "|"
// One line of n copies of c to the report file (Hooks::WrRepLine).
void PrintCharLine(AppContext& ctx, QChar c, int n);

}  // namespace shell
