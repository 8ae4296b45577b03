#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The group report written from the collected grids of the group selection window: lines to
// the report file, and the table lines (total lines when the CSV file takes them) to the CSV
// file while one is open.

// BuildGrReport: "общая таблица" the group table, or with the report window's cbSpecTab the
// summary table (CSV only); "разбивка по корректорам" the breakdown.
void BuildGrReport(shell::AppContext& ctx);

// The group table: one row per time slot with the running period totals of "Vраб+авр" and
// "Vстд.+ст.авр", a day total after each run of 24 hourly slots with "итоги за сутки", the
// period total.
void PrGrTabHead(shell::AppContext& ctx);
void PrGrTable(shell::AppContext& ctx);
void PrGrTabRow(shell::AppContext& ctx, int row);
void PrGrTabDayTotal(shell::AppContext& ctx, const QString& date);
void PrGrTabPerTotal(shell::AppContext& ctx);

// The breakdown: per corrector its two heading lines and, with data, its totals row; then the
// group's totals.
void PrGrByCor(shell::AppContext& ctx);
// The heading lines of corrector row r of sgSelCor; false for a corrector without data.
bool PrGrCorHead(shell::AppContext& ctx, int row);
void PrGrCorColHead(shell::AppContext& ctx);
void PrGrCorRow(shell::AppContext& ctx, int row);
void PrGrCorTotal(shell::AppContext& ctx);

}  // namespace dbreports
