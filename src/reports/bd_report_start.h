#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace reports {

// A database report run in output mode 1, 2 or 3: the questions of the chosen kind
// (AlarmUnclosedDays, PrintHourRows), the group and the statistics columns it needs, the
// preparation of the database reports, then the group selection window for a group report
// of the daily or hourly archive, the progress window "TWaitPr" for every other kind.
void StartBdReport(shell::AppContext& ctx, quint8 mode);

}  // namespace reports
