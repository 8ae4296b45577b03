#pragma once
#include <array>

#include "select_record.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// The totals of the group report: the day's and the period's six volume sums with their И/В
// mark bytes (the breakdown keeps the sum of the corrector totals in the period sums), and the
// summary table's sums of the group (index 0) and of each corrector page (1..10) per day and
// per period. Everything adds in double.
struct GrReportTotals {
  GrVolSums Day{}, Per{};
  quint8 DayMark = 0, PerMark = 0;
  std::array<GrVolSums, kSpecPages + 1> SpecDay{}, SpecPer{};
};

// ClearGrTotAll: every total and mark cleared.
void ClearGrTotAll(shell::AppContext& ctx);
// ClearGrTotDay: the day sums and the day mark.
void ClearGrTotDay(shell::AppContext& ctx);

}  // namespace dbreports
