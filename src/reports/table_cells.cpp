/*
 * Converts between archive grid cells and the columns of the printed tables. One part reads cells,
 * as flag bits or numbers; the other formats volumes, averages, flags and unit captions, following
 * the edition, the chosen units and the accounting mode.
 */
#include "table_cells.h"

#include "params/param_state.h"
#include "params/units.h"
#include "report_run.h"
#include "shell/app_context.h"
#include "shell/number_text.h"
#include "shell/report_pieces.h"

namespace reports {

// Bits already set in value are kept, so flags can be gathered over several rows: "-И" with value
// 2 gives 3. Short texts are checked by length before indexing.
quint8 FlagBits(const QString& text, quint8 value) {
  if (text.size() >= 2 && text[1] == QChar(u'И')) value |= 1;
  if (text.size() >= 3 && text[2] == QChar(u'В')) value |= 2;
  return value;
}

QString FlagCols(quint8 bits) {
  static const QString cols[] = {QStringLiteral("|-|-|"), QStringLiteral("|*|-|"), QStringLiteral("|-|*|"),
                                 QStringLiteral("|*|*|")};
  // The mask keeps the index inside the four texts whatever the higher bits hold.
  return cols[bits & 3];
}

quint8 AlarmVolCol(const shell::AppContext& ctx) { return ctx.shell.ProgEdition == 5 ? 4 : 5; }

double CellValue(shell::AppContext& ctx, const QString& cell) {
  if (cell == kInvalidCell || !shell::IsRealText(cell)) return 0;
  return shell::TextToRealSafe(ctx, cell);
}

QString VolText(shell::AppContext& ctx, double v) { return shell::FloatToTextTrim(9, ctx.shell.VolDecimals, v); }

QString PressAvgText(shell::AppContext& ctx, double v) {
  // The unit is recognised by its caption text. A match with caption 0 gives four decimals, and
  // any other text counts as the second unit with three.
  const bool mpa = ctx.Part<params::ParamState>().PressUnitText == params::UnitCaption(ctx, 0);
  return mpa ? shell::FloatToTextTrim(1, 4, v) : shell::FloatToTextTrim(2, 3, v);
}

QString TempAvgText(double v) { return shell::FloatToTextTrim(2, 2, v); }

QString PressUnitCaption(shell::AppContext& ctx) {
  const bool mpa = ctx.Part<params::ParamState>().PressUnitText == params::UnitCaption(ctx, 0);
  return params::UnitCaption(ctx, mpa ? 0 : 1);
}

QString StdVolUnitCaption(shell::AppContext& ctx) {
  return params::UnitCaption(ctx, params::IsMassAccounting(ctx) ? 3 : 2);
}

void WrTableRow(shell::AppContext& ctx, const QString& line) {
  WrRepLine(ctx, line);
  WrRepLine(ctx, shell::TableRuleLine(int(line.size())));
}

}  // namespace reports
