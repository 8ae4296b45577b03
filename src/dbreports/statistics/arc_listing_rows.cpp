/*
 * Prints the three archive listings with one routine driven by the layout tables. The pickers'
 * date-times become the shared report period, the header is printed, the period is queried, and
 * the rows found are formatted cell by cell. The walk over the rows watches the stop flag and
 * hands the lines to the report and, where the layout asks for it, to CSV.
 */
#include "arc_listing_rows.h"

#include "dbreports/dispatch/report_csv_hooks.h"
#include "arc_listing_heads.h"
#include "arc_listing_layout.h"
#include "database/unit_conv.h"
#include "database/walk_rows.h"
#include "dbreports/bodies/bd_fields.h"
#include "dbreports/queries/units_line.h"
#include "reports/print_ku_record.h"
#include "reports/report_run.h"
#include "reports/report_state.h"
#include "shell/app_context.h"
#include "shell/delay_ms.h"
#include "shell/number_text.h"
#include "shell/report_pieces.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

using R = reports::PrintKuRecord;
using Form = ListingCell::Form;

// A picker's date joined to its time, as a date-time; the date-time 0 when it is none.
QDateTime PickerDateTime(shell::AppContext& ctx, R::Id date, R::Id time) {
  const R& rec = ctx.Part<R>();
  return shell::TextToDateTimeOr0(ctx, rec.Text(date) + QLatin1Char(' ') + rec.Text(time));
}

// The pressure is converted from the unit stored in the same record, so records kept in different
// units come out comparable in one column.
QString CellText(shell::AppContext& ctx, BdNumbers& num, int slot, const ListingCell& c) {
  const QString text = num.Text(slot, c.pos);
  switch (c.form) {
    case Form::TimeHHMM: return shell::NormTimeTextHHMM(ctx, text);
    case Form::Pressure:
      return shell::FloatToTextTrim(
          2, 3, database::ConvPressToCurUnit(ctx, num.Text(slot, c.unitPos), float(num.Of(text))));
    case Form::AsStored: break;
  }
  return text;
}

// The units line and header are written before the query, so they stand in the report even when
// the result is false.
bool PrListing(shell::AppContext& ctx, const ListingLayout& l, void (*head)(shell::AppContext&)) {
  shell::State& s = ctx.shell;
  s.PeriodStart = PickerDateTime(ctx, R::DatePickerBeg, R::TimePickerBeg);
  s.PeriodEnd = PickerDateTime(ctx, R::DatePickerEnd, R::TimePickerEnd);
  if (l.unitsAndCsv) reports::WrRepLine(ctx, PrUnitsLine(ctx));
  head(ctx);
  if (!l.select(ctx, BdIdent(ctx), shell::DateTimeToTextHMS(s.PeriodStart), shell::DateTimeToTextHMS(s.PeriodEnd)))
    return false;
  const QString rule = shell::Dashes(int(ListingHeadText(ctx, l).size()));
  // A reference, not a copy: the flag can change while DelayMs handles events, and the walk must
  // see the new value.
  const quint8& stop = ctx.Part<reports::ReportState>().RepStopFlag;
  BdNumbers num(ctx);
  int rows = 0;
  database::WalkRows(ctx, l.bit, [&] {
    // Returning true ends the walk; false goes on to the next record, also for one that is
    // skipped.
    if (stop) return true;
    // Counted before the date check, so skipped records also bring the next pause nearer; with 101
    // the pauses fall on records 101, 202 and so on.
    if (++rows % l.pauseEvery == 0) shell::DelayMs(0);
    if (l.dateCheck && !IsBdDate(ctx, num.Text(l.slot, 7))) return false;
    QString line;
    for (const ListingCell& c : l.cells) line += shell::CellLeft(CellText(ctx, num, l.slot, c), c.width);
    line += QLatin1Char('|');
    reports::WrRepLine(ctx, line);
    if (l.unitsAndCsv) WrCsvRepLine(ctx, line);
    reports::WrRepLine(ctx, rule);
    return false;
  });
  return true;
}

}  // namespace

bool PrStatOperArc(shell::AppContext& ctx) { return PrListing(ctx, OperListing(), PrOperHead); }
bool PrStatSpecArc(shell::AppContext& ctx) { return PrListing(ctx, SpecListing(), PrSpecHead); }
bool PrStatMeasArc(shell::AppContext& ctx) { return PrListing(ctx, MeasListing(), PrMeasHead); }

}  // namespace dbreports
