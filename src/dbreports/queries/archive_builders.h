#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The archive builders of the database reports: one corrector's rows of one archive table
// for a date or a period, on the kind's query (read with GetFieldBD and the kind's slot, walked
// with WalkRows), in record-number order. Dates are "dd.MM.yyyy", date-times "dd.MM.yyyy HH:mm"
// or "dd.MM.yyyy HH:mm:ss"; both bounds of a period are included. Each answers true when a row
// came back (SelArchiveRowsBD).

// Daily rows of the date (dDate).
bool SelDayOfDateBD(shell::AppContext& ctx, const QString& ident, const QString& date);
// Daily rows from the date on.
bool SelDaysFromDateBD(shell::AppContext& ctx, const QString& ident, const QString& date);
// Daily rows of the dates from .. to.
bool SelDayRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);
// Hourly rows by the corrector's time stamp hDT_Corr.
bool SelHourRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);
// Alarm rows by aDT_Corr, intervention rows by cDT_Corr.
bool SelAlarmRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);
bool SelChangRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);
// Daily and monthly heat-energy rows by eDT_Corr and zDT_Corr.
bool SelEdRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);
bool SelEmRangeBD(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);

}  // namespace dbreports
