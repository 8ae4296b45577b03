#include "demo_site_paged.h"

#include <cmath>

#include "archive_images.h"
#include "archives/paged/arc_area_tab.h"
#include "demo_site.h"
#include "paged_corrector.h"
#include "shell/byte_conv.h"

namespace sim {

namespace {

// Fields of the hourly, daily and monthly records of the base editions.
enum Field {
  kNo = 0, kTime = 1, kVWork = 2, kVStd = 3, kTemp = 8, kPress = 9, kKCorr = 11, kKCompr = 12,
  kMeterLow = 14, kStdTotalLow = 16, kDensity = 22, kCO2 = 23, kN2 = 24,
};
constexpr int kVolDecimals = 2;  // the program's volume decimal places by default

// Volumes are stored as counts of thousandths whatever places the program shows.
quint32 Thousandths(double v) { return quint32(std::llround(v * 1000.0)); }

QByteArray Record(int kind, int n, const GasHour& h) {
  ArcRecordBuilder b(kind, archives::LayoutSel{0, 0, kVolDecimals});
  b.U16(kNo, quint16(n)).U32(kTime, DeviceSeconds(h.end));
  b.U32(kVWork, Thousandths(h.vWork)).U32(kVStd, Thousandths(h.vStd));
  b.F32(kTemp, float(h.t)).F32(kPress, float(h.p)).F32(kKCorr, float(h.kCorr)).F32(kKCompr, float(h.kCompr));
  b.U32(kMeterLow, Thousandths(h.meter)).U32(kStdTotalLow, Thousandths(h.meterStd));
  b.F32(kDensity, float(kDemoDensity)).F32(kCO2, float(kDemoCO2)).F32(kN2, float(kDemoN2));
  return b.Bytes();
}

// Puts the records of a data set and the device's pointer on the newest.
void PutSet(PagedCorrector& dev, int code, const QList<GasHour>& records) {
  const int kind = archives::FindArcRow(code);
  for (int n = 0; n < records.size(); ++n) PutArcRecord(dev, kind, n, Record(kind, n, records[n]));
  PutArcPointer(dev, code, quint16(records.size() - 1), DeviceSeconds(records.last().end));
}

// The settings of page 1 the parameters window and the reports take: the gas in force, the
// standard conditions, the compressibility factor, the contract hour and day.
void PutParams(PagedCorrector& dev) {
  const std::pair<int, double> fields[] = {{38, kDemoDensity}, {39, kDemoCO2},      {40, kDemoN2},
                                           {42, kDemoKCompr},  {16, kDemoStdTemp}, {17, kDemoStdPress}};
  for (const auto& [field, v] : fields) PutReplyField(dev, field, shell::SingleToStr4(float(v)));
  PutConfigByte(dev, 5, quint8(kDemoContractHour));
  PutConfigByte(dev, 7, quint8(kDemoContractDay));
}

}  // namespace

void LoadDemoSitePaged(PagedCorrector& dev, const QDateTime& now) {
  const QList<QDateTime> dayEnds = DemoDayEnds(now, 100);
  const QList<QDateTime> monthEnds = DemoMonthEnds(now, 24);
  const QList<GasHour> hours = DemoGasHours(monthEnds.first().addMonths(-1).addSecs(-3600), now);
  QList<GasHour> days, months;
  for (const QDateTime& end : dayEnds) days << DemoGasRecord(hours, end.addDays(-1), end);
  for (const QDateTime& end : monthEnds) months << DemoGasRecord(hours, end.addMonths(-1), end);
  PutParams(dev);
  PutSet(dev, 2, hours.mid(hours.size() - 42 * 24));
  PutSet(dev, 3, days);
  PutSet(dev, 4, months);
}

}  // namespace sim
