#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The one-line title of a database report from the report window's choices and the context's
// clock: "/" + kind + stamp for a poll, kind + object for a list, archive + object + period for
// statistics (Ukrainian and Russian only); empty for the corrector report and other kinds.
QString RepTitleTextBD(shell::AppContext& ctx);

// BuildRepTitleBD: the title to the report, and to the CSV report file while one is open. A
// group summary of the daily or hourly archive that goes to CSV leaves the report without it.
void BuildRepTitleBD(shell::AppContext& ctx);

}  // namespace dbreports
