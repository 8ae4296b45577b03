#pragma once
#include <QList>
#include <QString>
#include <functional>

namespace shell {
class AppContext;
}

namespace dbreports {

// The pieces of the group report tables over the statistics columns (k as in the column table).

// The printed columns of the group table (k = 1, 2 with the hourly archive, 3..6, 12..16) and of
// the breakdown (3..6, 12, 13, 16), each when chosen for group reports.
QList<int> GrTabCols(shell::AppContext& ctx);
QList<int> GrCorCols(shell::AppContext& ctx);
// "|", then each column's cell padded with blanks to its width (never cut) and "|".
QString GrTabLine(const QList<int>& cols, const std::function<QString(int k)>& cell);
// The rule: as many "-" as the table is wide (1 + the widths + 1 each).
QString GrTabRule(const QList<int>& cols);
// A volume cell: width 9, one decimal.
QString GrVolText(double v);

// A line to the report; GrOutCsv also to the CSV file while one is open; GrOutTotal also there
// while it takes total lines.
void GrOut(shell::AppContext& ctx, const QString& line);
void GrOutCsv(shell::AppContext& ctx, const QString& line);
void GrOutTotal(shell::AppContext& ctx, const QString& line);
// The slot rows of sgSelArc in order, the selection window's gauge advanced for each; with the
// hourly archive and "итоги за сутки" a day total after each run of 24 slots and after a last
// shorter run, dated with the run's first slot.
void GrSlotRun(shell::AppContext& ctx, const std::function<void(int row)>& row,
               const std::function<void(const QString& date)>& dayTotal);
// The rule, the title line (with its CSV copy) and the rule.
void GrTabHead(shell::AppContext& ctx, const QList<int>& cols);

}  // namespace dbreports
