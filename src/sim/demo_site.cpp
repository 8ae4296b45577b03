/*
 * Computes a repeatable gas history from date and time alone, then condenses it into daily and
 * monthly records. DemoGasHours makes the hourly list, DemoDayEnds and DemoMonthEnds give the
 * period limits, and DemoGasRecord shifts a period by an hour before DemoGasPeriod sums it.
 * Nothing is kept between calls.
 */
#include "demo_site.h"

#include <cmath>

namespace sim {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMeterAtStart = 123456.0;

// Flow of the hour that ends at `end`: low at night, high by day, more in winter, a little
// less at the weekend.
double FlowM3(const QDateTime& end) {
  const int hour = end.time().hour();
  const int doy = end.date().dayOfYear();
  // Peaks at 13:00 with 1.55 and bottoms at 01:00 with 0.45.
  const double day = 1.0 + 0.55 * std::sin(2 * kPi * (hour - 7) / 24.0);
  const double season = 1.0 + 0.45 * std::cos(2 * kPi * (doy - 15) / 365.0);
  const double week = end.date().dayOfWeek() >= 6 ? 0.85 : 1.0;
  const double wobble = 0.04 * std::sin(double(end.toSecsSinceEpoch() / 3600) * 1.7);
  return 9.0 * day * season * week * (1.0 + wobble);
}

}  // namespace

QList<GasHour> DemoGasHours(const QDateTime& from, const QDateTime& to) {
  QList<GasHour> hours;
  double meter = kMeterAtStart, meterStd = kMeterAtStart * 1.2;
  // Rounds down to the full hour; the loop then steps once before its first record, so from 10:30
  // the first hour ends at 11:00.
  QDateTime end(from.date(), QTime(from.time().hour(), 0));
  for (end = end.addSecs(3600); end <= to; end = end.addSecs(3600)) {
    const int hour = end.time().hour();
    GasHour h;
    h.end = end;
    h.vWork = FlowM3(end);
    h.p = 1.25 + 0.012 * std::sin(2 * kPi * hour / 24.0);
    h.t = 8.0 + 3.0 * std::sin(2 * kPi * (hour - 10) / 24.0);
    h.kCompr = kDemoKCompr;
    // Pressure ratio times absolute temperature ratio over compressibility: at midnight p is 1.25
    // and t is 6.5, giving about 1.2714.
    h.kCorr = (h.p / kDemoStdPress) * ((273.15 + kDemoStdTemp) / (273.15 + h.t)) / h.kCompr;
    h.vStd = h.vWork * h.kCorr;
    meter += h.vWork;
    meterStd += h.vStd;
    h.meter = meter;
    h.meterStd = meterStd;
    hours << h;
  }
  return hours;
}

GasHour DemoGasPeriod(const QList<GasHour>& hours, const QDateTime& from, const QDateTime& to) {
  GasHour sum{to, 0, 0, 0, 0, 0, 0, 0, 0};
  int n = 0;
  for (const GasHour& h : hours) {
    // The window excludes `from` and includes `to`, so adjoining periods share no hour. The
    // readings below come from the last match, which needs `hours` in ascending order.
    if (h.end <= from || h.end > to) continue;
    sum.vWork += h.vWork;
    sum.vStd += h.vStd;
    sum.p += h.p;
    sum.t += h.t;
    sum.kCompr += h.kCompr;
    sum.kCorr += h.kCorr;
    sum.meter = h.meter;
    sum.meterStd = h.meterStd;
    ++n;
  }
  // With no matching hour the record stays all zeros instead of dividing by zero.
  if (n > 0)
    for (double* mean : {&sum.p, &sum.t, &sum.kCompr, &sum.kCorr}) *mean /= n;
  return sum;
}

GasHour DemoGasRecord(const QList<GasHour>& hours, const QDateTime& start, const QDateTime& end) {
  // Moving both limits back an hour turns "after start, up to end" into "from start, before end":
  // a day from 09:00 takes the hours stamped 09:00 to 08:00 the next day.
  GasHour r = DemoGasPeriod(hours, start.addSecs(-3600), end.addSecs(-3600));
  r.end = start;
  return r;
}

QList<QDateTime> DemoDayEnds(const QDateTime& now, int count) {
  QDateTime end(now.date(), QTime(kDemoContractHour, 0));
  if (end > now) end = end.addDays(-1);
  QList<QDateTime> ends;
  for (int i = 0; i < count; ++i) ends.prepend(end.addDays(-i));
  return ends;
}

QList<QDateTime> DemoMonthEnds(const QDateTime& now, int count) {
  QDateTime end(QDate(now.date().year(), now.date().month(), 1), QTime(kDemoContractHour, 0));
  if (end > now) end = end.addMonths(-1);
  QList<QDateTime> ends;
  for (int i = 0; i < count; ++i) ends.prepend(end.addMonths(-i));
  return ends;
}

quint32 DeviceMinutes(const QDateTime& t) { return DeviceSeconds(t) / 60; }

quint32 DeviceSeconds(const QDateTime& t) {
  // Counts calendar days and clock time, not elapsed time, so no zone offset enters: 02.01.2000
  // 00:01 gives 86460 seconds.
  const qint64 days = QDate(2000, 1, 1).daysTo(t.date());
  return quint32(days * 86400 + t.time().msecsSinceStartOfDay() / 1000);
}

}  // namespace sim
