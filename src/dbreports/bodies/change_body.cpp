/*
 * Prints the rows of the changes table that fall in the report period. The period is settled first
 * and turned into the two texts the query takes, then the current row is formatted and written,
 * one line at a time. When no line was written, a framed notice takes the rows' place.
 */
#include "change_body.h"

#include "bd_fields.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/walk_rows.h"
#include "dbreports/queries/archive_builders.h"
#include "event_period.h"
#include "reports/cor_report_state.h"
#include "reports/gas_day.h"
#include "reports/report_run.h"
#include "reports/table_cells.h"
#include "shell/app_context.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"

namespace dbreports {

QString PadCellBD(const QString& text, int width) { return text.leftJustified(width); }

QString ChangeRowTextBD(shell::AppContext& ctx) {
  BdNumbers num(ctx);
  auto cell = [&num](int pos, int width) { return PadCellBD(num.Text(kChangSlot, pos), width) + QStringLiteral("|"); };
  // The time at position 8 is normalised first, so that it fits its 5-character column.
  return QStringLiteral("|") + cell(7, 9) + PadCellBD(shell::NormTimeTextHHMM(ctx, num.Text(kChangSlot, 8)), 5) +
         QStringLiteral("|") + cell(9, 10) + cell(10, 31) + cell(11, 16) + cell(12, 16);
}

void PrBdChangeRep(shell::AppContext& ctx) {
  if (!SetEventPeriodBD(ctx, false)) return;
  reports::SetRepPeriodTexts(ctx);
  const auto& s = ctx.Part<reports::CorReportState>();
  bool written = false;
  if (SelChangRangeBD(ctx, BdIdent(ctx), s.RepPeriodBegText, s.RepPeriodEndText)) {
    database::WalkRows(ctx, database::kind::nChang, [&] {
      // A row whose date is refused writes nothing and leaves written unset.
      if (!IsBdDate(ctx, database::GetFieldBD(ctx, kChangSlot, 7))) return false;
      reports::WrTableRow(ctx, ChangeRowTextBD(ctx));
      written = true;
      return false;
    });
  }
  if (written) return;
  const quint8 lang = BdLangRep(ctx);
  // Both notices hold 15 characters, so the frame is 1 + 38 + 15 + 40 + 1 = 95 wide, the width
  // given to the rule line below; a reworded notice needs new padding.
  const QString blanks38(38, QLatin1Char(' ')), blanks40(40, QLatin1Char(' '));
  if (lang == 1) reports::WrRepLine(ctx, QStringLiteral("|") + blanks38 + QStringLiteral("Записів не було") + blanks40 + QStringLiteral("|"));
  if (lang == 2) reports::WrRepLine(ctx, QStringLiteral("|") + blanks38 + QStringLiteral("Записей не было") + blanks40 + QStringLiteral("|"));
  reports::WrRepLine(ctx, shell::TableRuleLine(95));
}

}  // namespace dbreports
