/*
 * Builds the cells and the totals line for the month and period bodies, so that both keep the same
 * column widths. The sums arrays share one layout: [3] to [6] volumes, [7] pressure, [8]
 * temperature, [12] the number of days behind them, or of hours when a day's own sums are passed.
 */
#include "day_lines_cells.h"

#include "bd_fields.h"
#include "reports/table_cells.h"
#include "shell/report_pieces.h"

namespace dbreports {
namespace {

constexpr int kDateWidth = 10, kVolWidth = 10, kWideWidth = 11, kPressWidth = 9, kTempWidth = 7;

}  // namespace

QString DateCell(const QString& text) { return shell::CellLeft(text, kDateWidth); }
QString VolCell(const QString& text) { return shell::CellLeft(text, kVolWidth); }
QString WideCell(const QString& text) { return shell::CellLeft(text, kWideWidth); }

QString VolumeCells(shell::AppContext& ctx, const std::array<double, 13>& sums, bool noBlanks) {
  QString cells;
  for (int i = 3; i <= 6; ++i) {
    QString v = reports::VolText(ctx, sums[i]);
    if (noBlanks) v.remove(u' ');
    cells += VolCell(v);
  }
  return cells;
}

QString AverageCells(shell::AppContext& ctx, const std::array<double, 13>& sums) {
  // An exact test for zero is enough, as the count only grows by 1 from 0.
  const double n = sums[12];
  if (n == 0) return shell::CellLeft(reports::kInvalidCell, kPressWidth) + shell::CellLeft(reports::kInvalidCell, kTempWidth);
  return shell::CellLeft(reports::PressAvgText(ctx, sums[7] / n), kPressWidth) +
         shell::CellLeft(reports::TempAvgText(sums[8] / n), kTempWidth);
}

void WrDayLinesTotal(shell::AppContext& ctx, const QString& body, quint8 flags) {
  const QString label = BdLangRep(ctx) == 1 ? QStringLiteral("| Того :") : QStringLiteral("| Итого :");
  reports::WrTableRow(ctx, label.leftJustified(11) + body + reports::FlagCols(flags));
}

}  // namespace dbreports
