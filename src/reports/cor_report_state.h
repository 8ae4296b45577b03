#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <array>

#include "params/param_state.h"

namespace reports {

// The state of a corrector report run. Sums are kept in double precision: a month of hourly
// volumes summed in single precision loses the last printed decimal.
struct CorReportState {
  // The parameter table as it stood before the run, whole entries.
  std::array<QByteArray, params::kParamSlots> ParamSave;

  // Indexed 3 to 12 as the grid columns: [3..6] volumes, [7] pressure, [8] temperature,
  // [10] correction factor, [12] the rows counted in the averages.
  std::array<double, 13> DaySums{};
  std::array<double, 13> PeriodSums{};
  quint8 RowFlags = 0, DayFlags = 0, PeriodFlags = 0;  // bit 1 "И", bit 2 "В"
  double RepVolWork = 0, RepVolAlarm = 0, RepVolStd = 0, RepVolStdAlarm = 0;
  // The database bodies showed their conversion message in this run: one message a run.
  bool BdNumberWarned = false;
  QString RepPeriodBegText, RepPeriodEndText;
  // The meter volume and the total standard volume at the start of the previous day or month;
  // the heat energy of the period in the chosen unit.
  double MeterStartVol = 0, VstdStartVal = 0, EnergySum = 0;
  QString VstdStartText, EnergyStartText;
  // The meter volume and the total standard volume of the last daily row written.
  QString VmeterText, VstdTotalText;
  // The totals at the end: standard volume of the older correctors; standard volume and
  // heat energy of the newer ones.
  double VstdEndVal = 0, VstdEndExt = 0, EnergyEndExt = 0;
  // A row of the group alarm table was written.
  quint8 GrAlarmAnyRec = 0;

  // The sensor types written by the telemetry code: analog sensors 1 to 9, discrete 1 to 4;
  // 0 absent.
  std::array<quint8, 9> AnaSensTypes{};
  std::array<quint8, 4> DiscrSensTypes{};

  // The contract hour in force and the one before it; the start of the next gas day; the
  // parameters window's contract-hour text saved at the start of a table.
  QTime ContractTime, ContractTimePrev;
  QDateTime NextDayStart;
  QString ContractTextSaved;
};

}  // namespace reports
