#pragma once
#include <QString>

namespace devices {

class TavoTMCRecord;

constexpr int kXmcSensorRecords = 31;  // sensor records S01..S31 of an alarm day

// The archive grids as the work window sets them up once: the heads of row 0 in the
// language, the record numbers in column 0 and the column widths (1 hides a column).
void SetupXmcArcGrids(TavoTMCRecord& rec, int lang);

// "S01".."S31" for sensor record n = 1..31.
QString XmcSensorName(int n);

}  // namespace devices
