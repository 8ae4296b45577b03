#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace database {

// The archive writers: each appends one record per row of the write order (ascending
// date-time) to the corrector's table of its kind, in one writer run, and closes the table.
// True when the run was stored or there was nothing to write; false when a table failed
// (shown once, the run rolled back).
bool WrArc_nHour(shell::AppContext& ctx, const QString& id);
bool WrArc_nDay(shell::AppContext& ctx, const QString& id);
bool WrArc_nMon(shell::AppContext& ctx, const QString& id);
bool WrArc_nChang(shell::AppContext& ctx, const QString& id);
bool WrArc_Alarm(shell::AppContext& ctx, const QString& id);
bool WrArc_nOper(shell::AppContext& ctx, const QString& id);
bool WrArc_nSpec(shell::AppContext& ctx, const QString& id);
// Heat energy per day and month, from the rows the daily and monthly steps chose.
bool WrArc_Ed(shell::AppContext& ctx, const QString& id);
bool WrArc_Em(shell::AppContext& ctx, const QString& id);
// The newer type's daily and hourly alarms.
bool WrArc_nAlarmD(shell::AppContext& ctx, const QString& id);
bool WrArc_nAlarmH(shell::AppContext& ctx, const QString& id);
// One record of the instantaneous values shown in the parameters window.
bool WrArc_nMeas(shell::AppContext& ctx, const QString& id);

// At least one entry of the write order is in use.
bool AnyRowToWrite(shell::AppContext& ctx);

// The red line of the poll log for an empty archive cell.
inline constexpr char16_t kWriteErrorLine[] = u"ОШИБКА ЗАПИСИ В БД!!!";

}  // namespace database
