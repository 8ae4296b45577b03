#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The per-corrector pages of the summary table (sgSelArc_1 .. sgSelArc_10).

// SetSpecCell: the cell of page 1..10, only while the report window's cbSpecTab is checked.
void SetSpecCell(shell::AppContext& ctx, int page, int col, int row, const QString& text);
// GetSpecCell: the cell of page 1..10, of sgSelArc for page 0; empty for any other page.
QString GetSpecCell(shell::AppContext& ctx, int page, int col, int row);

}  // namespace dbreports
