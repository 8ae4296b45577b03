/*
 * Turns an archive row into printable cells in stages: the texts are read first, so the caller can
 * reject a bad date cheaply, then the numbers are derived from them. Valid records are added to
 * sums, and the cell builders format either one record or the sums. The hourly and daily tables
 * share this path and differ in the field positions of StatKind and in the cells their callers
 * fill in.
 */
#include "stat_record.h"

#include "database/unit_conv.h"
#include "dbreports/bodies/bd_fields.h"
#include "reports/table_cells.h"
#include "shell/app_context.h"
#include "shell/dates.h"
#include "shell/number_text.h"
#include "shell/time_texts.h"

namespace dbreports {
namespace {

const QString kNone = QStringLiteral("--");
constexpr int kPressPos = 13;

QString Fixed(quint8 places, double v) { return shell::FloatToTextTrim(2, places, v); }

// The time of a time text as HH:mm; a text in another notation through NormTimeTextHHMM.
QString TimeCell(shell::AppContext& ctx, const QString& text) {
  const QTime t = shell::TextToTime(ctx.shell, text);
  if (!t.isValid()) return shell::NormTimeTextHHMM(ctx, text);
  return shell::TwoDigits(t.hour()) + u':' + shell::TwoDigits(t.minute());
}

}  // namespace

const StatKind kStatHour{kHourSlot, 17, 22};
// The daily reference text sits one field later, as field 17 holds the meter. Fields 6 to 18 fill
// the 13 texts exactly, so a larger refPos would need a larger array.
const StatKind kStatDay{kDaySlot, 18, 24};

StatRecord ReadStatTexts(BdNumbers& num, const StatKind& kind) {
  StatRecord r;
  for (int pos = 6; pos <= kind.refPos; ++pos) r.texts[pos - 6] = num.Text(kind.slot, pos);
  r.ref = r.Text(kind.refPos);
  r.unit = num.Text(kind.slot, kind.unitPos);
  return r;
}

// Needs a record filled by ReadStatTexts, and is to be called once per record, since it replaces
// the pressure by its converted value.
void ReadStatValues(shell::AppContext& ctx, BdNumbers& num, StatRecord& r) {
  r.hhmm = TimeCell(ctx, r.Text(8));
  for (int pos = 9; pos <= 16; ++pos) r.values[pos - 9] = num.Of(r.Text(pos));
  r.values[kPressPos - 9] = database::ConvPressToCurUnit(ctx, r.unit, float(r.values[kPressPos - 9]));
  r.flags = reports::FlagBits(r.ref, 0);
}

void StatSums::Add(const StatRecord& r) {
  // Pressure, temperature and the factors are summed as well, for the averages of the totals row.
  for (size_t i = 0; i < values.size(); ++i) values[i] += r.values[i];
  ++count;
  vwork += r.Work();
  vstd += r.Std();
  // Flags are joined by OR, so one raised in a single record still shows in the totals.
  flags |= r.flags;
}

QString StatVolText(quint8 decimals, double v) { return shell::FloatToTextTrim(9, decimals, v); }

StatCells StatRecordCells(const StatRecord& r, quint8 decimals, double vworkCum, double vstdCum) {
  StatCells c;
  c[0] = r.Text(6);
  c[1] = r.Text(7);
  c[2] = r.hhmm;
  // For fields 9 to 16 the column is the field less 6: field 9 goes to column 3, field 16 to
  // column 10.
  for (int pos = 9; pos <= 12; ++pos) c[pos - 6] = r.Text(pos);
  c[7] = Fixed(3, r.Value(kPressPos));
  for (int pos = 14; pos <= 16; ++pos) c[pos - 6] = r.Text(pos);
  c[12] = StatVolText(decimals, r.Work());
  c[13] = StatVolText(decimals, r.Std());
  c[14] = StatVolText(decimals, vworkCum);
  c[15] = StatVolText(decimals, vstdCum);
  c[16] = IvFlagsText(r.flags);
  return c;
}

QString BuildStatHourRow(const StatLayout& layout, const StatRecord& r, quint8 decimals, double meter,
                         double vstdCum, double vworkCum) {
  // The cumulative volumes change places here: this function takes the standard volume first,
  // StatRecordCells the working volume. Both are doubles, so a mix-up would compile.
  StatCells c = StatRecordCells(r, decimals, vworkCum, vstdCum);
  c[11] = StatVolText(decimals, meter);
  c[17] = r.ref.mid(4, 12);
  return layout.Row(c);
}

StatCells StatTotalCells(const StatSums& s, quint8 decimals, double meter) {
  StatCells c;
  // Columns not set below keep the dashes; the hourly table replaces those of the date and the
  // running totals in its day subtotals.
  c.fill(kNone);
  for (int k = 3; k <= 6; ++k) c[k] = StatVolText(decimals, s.values[k - 3]);
  static constexpr quint8 kAvgPlaces[] = {3, 2, 4, 4};
  // A plain mean over the records, not weighted by volume: pressures 1 and 2 give 1.5. Column 7
  // takes values[4], which is field 13; a count of zero gives 0 instead of a division.
  for (int k = 7; k <= 10; ++k) c[k] = Fixed(kAvgPlaces[k - 7], s.count ? s.values[k - 3] / s.count : 0);
  c[11] = StatVolText(decimals, meter);
  c[12] = StatVolText(decimals, s.vwork);
  c[13] = StatVolText(decimals, s.vstd);
  c[16] = IvFlagsText(s.flags);
  return c;
}

}  // namespace dbreports
