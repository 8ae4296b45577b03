#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// The closing volume lines of a data report: the meter reading at the end, the total
// standard volume at the end, the working, standard and heat energy totals.
void PrVolumeSummary(shell::AppContext& ctx);
// The text with the period word of the chosen kind ("/месяц", "/сутки", "/период"); nothing
// for the programmable parameters.
QString AddRepPeriodSuffix(shell::AppContext& ctx, const QString& text);

}  // namespace reports
