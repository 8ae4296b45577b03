#pragma once
#include <QDateTime>
#include <QList>

namespace sim {

// The gas of the demo metering point, hour by hour: a G25 meter on low-pressure natural gas
// (absolute pressure about 1.25 kgf/cm2, gas at 5..11 degC) whose flow follows the time of
// day and the season. The same values for the same hours, so the demo looks the same on
// every start.
struct GasHour {
  QDateTime end;  // the full hour the record is made at
  double vWork;   // working volume of the hour, m3
  double vStd;    // the same at standard conditions (20 degC, 1.0332 kgf/cm2)
  double p;       // absolute pressure, kgf/cm2
  double t;       // gas temperature, degC
  double kCompr;  // compressibility factor
  double kCorr;   // correction factor: vStd over vWork
  double meter;   // meter reading at `end`, m3
  double meterStd;  // standard volume total at `end`, m3
};

inline constexpr int kDemoContractHour = 9, kDemoContractDay = 1;  // the first day of the month
inline constexpr double kDemoKCompr = 0.9975;  // compressibility factor of the demo's gas
inline constexpr double kDemoDensity = 0.6804;  // kg/m3 at standard conditions
inline constexpr double kDemoCO2 = 0.08, kDemoN2 = 0.92;  // mol %
inline constexpr double kDemoStdTemp = 20.0, kDemoStdPress = 1.0332;

// The hours that end at each full hour after `from` up to `to`, the meter readings counted
// from `from`.
QList<GasHour> DemoGasHours(const QDateTime& from, const QDateTime& to);

// The hours of `hours` that end after `from` up to `to` taken together: volumes summed,
// pressure, temperature and factors averaged, the readings of the last one; the record is
// made at `to`.
GasHour DemoGasPeriod(const QList<GasHour>& hours, const QDateTime& from, const QDateTime& to);

// The ends of the demo's gas days and accounting months up to `now`, oldest first: the last
// `count` contract hours, the contract hour of the first day of the last `count` months.
QList<QDateTime> DemoDayEnds(const QDateTime& now, int count);
QList<QDateTime> DemoMonthEnds(const QDateTime& now, int count);

// The daily or monthly record of the gas day or accounting month from `start` to `end`: the
// hours the reports list for it (stamped from `start` up to before `end`) taken together, the
// record stamped `start`, since the reports look a day or a month up by the date it begins on.
GasHour DemoGasRecord(const QList<GasHour>& hours, const QDateTime& start, const QDateTime& end);

// Minutes and seconds since 01.01.2000 00:00 of a device clock showing the local time.
quint32 DeviceMinutes(const QDateTime& t);
quint32 DeviceSeconds(const QDateTime& t);

}  // namespace sim
