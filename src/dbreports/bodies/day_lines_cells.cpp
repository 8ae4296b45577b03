#include "day_lines_cells.h"

#include "bd_fields.h"
#include "reports/table_cells.h"
#include "shell/report_pieces.h"

namespace dbreports {

QString Cell12(const QString& text) { return shell::CellLeft(text, 12); }

QString VolumeCells12(shell::AppContext& ctx, const std::array<double, 13>& sums) {
  QString cells;
  for (int i = 3; i <= 6; ++i) cells += Cell12(reports::VolText(ctx, sums[i]));
  return cells;
}

QString AverageCells(shell::AppContext& ctx, const std::array<double, 13>& sums) {
  const double n = sums[12];
  if (n == 0) return Cell12(reports::kInvalidCell) + Cell12(reports::kInvalidCell);
  return shell::CellLeft(reports::PressAvgText(ctx, sums[7] / n), 9) +
         shell::CellLeft(reports::TempAvgText(sums[8] / n), 7);
}

void WrDayLinesTotal(shell::AppContext& ctx, const QString& body, quint8 flags) {
  const QString label = BdLangRep(ctx) == 1 ? QStringLiteral("| Того :") : QStringLiteral("| Итого :");
  reports::WrTableRow(ctx, label.leftJustified(11) + body + reports::FlagCols(flags));
}

}  // namespace dbreports
