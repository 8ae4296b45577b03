/*
 * Prints the group report broken down by corrector, then the group's totals under the same
 * columns. One pass over sgSelCor adds each corrector's collected totals to the period sums and
 * prints its heading and row, so the closing total line needs no second pass. The collection must
 * have filled the grids and CorSums before.
 */
#include "dbreports/bodies/bd_fields.h"
#include "gr_lines.h"
#include "gr_marks.h"
#include "gr_report.h"
#include "gr_totals.h"
#include "gr_vol_cols.h"
#include "reports/print_ku_record.h"
#include "select_record.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

using R = SelectBDRecord;
const QString kDash = QStringLiteral("--");
constexpr int kTypeWidth = 12;

bool HasValue(const QString& cell) { return !cell.isEmpty() && cell != kDash; }

}  // namespace

void PrGrByCor(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  GrReportTotals& t = ctx.Part<GrReportTotals>();
  // Clears the day sums and the day mark only. Per is added to as it stands, so it has to be zero
  // on entry.
  ClearGrTotDay(ctx);
  GrOut(ctx, {});
  for (int r = 1; r < rec.sgSelCor().RowCount(); ++r) {
    // The first volume cell shows whether the corrector has collected totals; an empty or "--"
    // cell keeps its CorSums entry out of the group sums.
    if (HasValue(rec.sgSlimArc().Cell(GrCorCol(3), r)) && r < rec.CorSums.size())
      for (int i = 0; i < kGrVolCount; ++i) t.Per[i] += rec.CorSums[r][i];
    // The breakdown gathers the group's mark in DayMark, not PerMark, and PrGrCorTotal reads it
    // from there.
    t.DayMark |= MarkBits(DashToZero(rec.sgSlimArc().Cell(kCorMarkCol, r)));
    if (PrGrCorHead(ctx, r)) {
      PrGrCorColHead(ctx);
      PrGrCorRow(ctx, r);
    }
    GrOut(ctx, {});
  }
  GrOut(ctx, {});
  const quint8 lang = BdLangRep(ctx);
  if (lang != 3) {
    using PK = reports::PrintKuRecord;
    const QString head = lang == 1 ? QStringLiteral("підсумок група ") : QStringLiteral("итог группа ");
    GrOutCsv(ctx, head + u'"' + ctx.Part<PK>().Text(PK::ComboBox_Group) + QStringLiteral("\" :"));
  }
  PrGrCorColHead(ctx);
  PrGrCorTotal(ctx);
  GrOut(ctx, {});
}

bool PrGrCorHead(shell::AppContext& ctx, int row) {
  const shell::GridModel& cor = ctx.Part<R>().sgSelCor();
  GrOutCsv(ctx, QStringLiteral("орг.-\"") + cor.Cell(4, row) + QStringLiteral("\" ветка-\"") + cor.Cell(5, row) + u'"');
  const QString head = cor.Cell(3, row).leftJustified(kTypeWidth) + QStringLiteral(" N") + cor.Cell(2, row);
  const QString state = cor.Cell(8, row);
  // Must stay the same text as SelStateText writes, or a corrector without data would get a period
  // line and a table row.
  if (state == QStringLiteral("нет данных")) {
    GrOutCsv(ctx, head + QStringLiteral(" ** ") + state + QStringLiteral("!!!"));
    return false;
  }
  GrOutCsv(ctx, head + QStringLiteral(" от ") + cor.Cell(6, row) + QStringLiteral(" до ") + cor.Cell(7, row));
  return true;
}

void PrGrCorColHead(shell::AppContext& ctx) { GrTabHead(ctx, GrCorCols(ctx)); }

void PrGrCorRow(shell::AppContext& ctx, int row) {
  const shell::GridModel& slim = ctx.Part<R>().sgSlimArc();
  const QList<int> cols = GrCorCols(ctx);
  GrOutCsv(ctx, GrTabLine(cols, [&](int k) { return slim.Cell(GrCorCol(k), row); }));
  GrOut(ctx, GrTabRule(cols));
}

void PrGrCorTotal(shell::AppContext& ctx) {
  const GrReportTotals& t = ctx.Part<GrReportTotals>();
  const QList<int> cols = GrCorCols(ctx);
  GrOutTotal(ctx, GrTabLine(cols, [&](int k) {
               // GrVolIndex gives -1 for a column that is no volume, which would index outside
               // Per. GrCorCols offers only volume columns and the mark, so the mark test is
               // enough.
               return k == kMarkCol ? MarkText(t.DayMark) : GrVolText(t.Per[GrVolIndex(k)]);
             }));
  GrOut(ctx, GrTabRule(cols));
}

}  // namespace dbreports
