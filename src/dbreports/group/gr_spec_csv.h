#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The summary table of the group report, to the CSV file only: one line per time slot with
// each corrector's "Vстд.+ст.внш" (its page) and the group's, day totals as the group table
// has them, and the period total. Every field is followed by the delimiter; a corrector past
// the tenth has no page and gets "--" in every line, so each line has one field per header
// column. The lines go through the CSV conversion of report lines as "|"-ended cells, which
// it turns into the delimited fields.

void CsvSpecHead(shell::AppContext& ctx);
void CsvSpecTable(shell::AppContext& ctx);
void CsvSpecRow(shell::AppContext& ctx, int row);
void CsvSpecDayTotal(shell::AppContext& ctx, const QString& date);
void CsvSpecPerTotal(shell::AppContext& ctx);

}  // namespace dbreports
