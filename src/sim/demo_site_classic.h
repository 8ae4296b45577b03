#pragma once
#include <QDateTime>

namespace sim {

class ClassicCorrector;

// The demo metering point on a corrector of the classic line, as tavo-sim --demo-data
// serves it: identification "MESK-1.02  V46a", a clock that runs with the computer's, the
// parameters of a G25 meter on natural gas (density, CO2 and N2, standard conditions
// 20 degC and 1.0332 kgf/cm2, contract hour 09:00, corrector number 4321) and archives that
// end at `now`: hourly records of the last 42 days, daily records of the last 100 gas days
// and monthly records of the last 24 accounting months (contract day 1), each stamped at the
// contract hour it begins at and carrying the parameters in force, a few alarms and interventions, the operational archive every 10 minutes and a
// few service records.
void LoadDemoSite(ClassicCorrector& dev, const QDateTime& now);

// The corrector's clock (command 0x00 slot 1, parameter 70) set to `t`.
void SetDemoClock(ClassicCorrector& dev, const QDateTime& t);

}  // namespace sim
