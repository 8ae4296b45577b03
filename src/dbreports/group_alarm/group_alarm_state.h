#pragma once
#include <QDateTime>

namespace dbreports {

// The period and the corrector row of the group alarm table: the begin and end of the report
// window's pickers, the first row time, and the row of the hidden group grid handled next.
struct GroupAlarmState {
  QDateTime SelBeg, SelEnd, GrRowTime;
  int SelCorRow = 1;
};

}  // namespace dbreports
