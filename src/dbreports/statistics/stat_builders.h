#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The statistics tables of the report window's corrector, under the column header of
// PrStatColHeader: a row per record with a valid date, then the totals caption, the totals row
// of sums and averages and its rule. Each answers true when it wrote a totals row; false when
// the stop request was set on entry, the period could not be formed (after the period
// routine's message) or no record with a valid date was found. A stop request during the run
// ends the loop and the totals of what was counted are written. Sums and averages are kept in
// double precision; every record of the period counts.

// The hours of the gas day of RepDateBeg, corrected for the contract hours stored in the
// daily records; PeriodStart, PeriodEnd and RepDateEnd become that gas day. Totals only: no
// rows and no caption.
bool PrStatHourDay(shell::AppContext& ctx, bool totalsOnly);
// The daily records of the month or the period of RepDateBeg (and RepDateEnd).
bool PrStatDayArc(shell::AppContext& ctx);
// The hourly records of the month of RepDateBeg (from the start time of the report window on
// the month's first and last day, less an hour at the end) or of the report window's period,
// gas day by gas day with a subtotal row each; the hour rows only when PrintHourRows is 1.
bool PrStatHourArc(shell::AppContext& ctx);

}  // namespace dbreports
