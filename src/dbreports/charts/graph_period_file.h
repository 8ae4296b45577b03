#pragma once
#include <QDate>
#include <QTime>

namespace shell {
class AppContext;
}

namespace dbreports {

// The period pickers of a chart set-up window.
struct GraphPeriod {
  QDate begDate;
  QTime begTime;
  QDate endDate;
  QTime endTime;
};

// Current\graph.000, shared by both set-up windows: begin date, begin time, end date, end time,
// as "dd.MM.yyyy" and "HH:mm:ss" texts in the program's notation.

// LoadGraphPeriod: without a file the pickers keep their values; else each of the first four
// lines, blanks removed, sets its picker in order. A line that is no date or time is reported
// and ends the reading there: the pickers before it keep their new values, it and those after
// it their old ones (false).
bool LoadGraphPeriod(shell::AppContext& ctx, GraphPeriod& period);
// SaveGraphPeriodMK: the four lines as the whole file; a file that cannot be written is
// reported with its path, and false.
bool SaveGraphPeriodMK(shell::AppContext& ctx, const GraphPeriod& period);

}  // namespace dbreports
