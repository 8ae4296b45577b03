/*
 * Loads a classic corrector with a believable metering point whose parameters and archives come
 * from one generated gas history. LoadDemoSite makes the hours, writes the parameters, then the
 * pointers and clock, and last the archive image. That order matters, because PutParams clears the
 * parameter area that the later steps write into. Afterwards a callback on the corrector keeps its
 * clock current, while the archives stay as they were at `now`.
 */
#include "demo_site_classic.h"

#include <QtEndian>
#include <bit>
#include <cmath>

#include "archive_image.h"
#include "classic_corrector.h"
#include "demo_corrector.h"
#include "demo_site.h"
#include "shell/codec1251.h"

namespace sim {

namespace {

constexpr int kPulsesPerM3 = 10;  // pulse constant code 1
constexpr quint8 kDemoNx19 = 1;  // NX-19 by code 1
// These counts size the loops and also serve as the write pointers, which keeps the two in step.
// The operational archive spans 2000 ten-minute steps, nearly 14 days.
constexpr int kHours = 42 * 24, kDays = 100, kMonths = 24, kOperRecords = 2000, kOperStepMin = 10;

// The helpers round to the nearest unit instead of cutting off, so 1.25 becomes 1250 even if the
// double lies slightly below. The 16-bit result limits Milli to 65.535 and TenThousandths to
// 6.5535.
quint16 Milli(double v) { return quint16(std::lround(v * 1000)); }
quint16 TenThousandths(double v) { return quint16(std::lround(v * 10000)); }
qint16 Hundredths(double v) { return qint16(std::lround(v * 100)); }
quint32 Pulses(double m3) { return quint32(std::llround(m3 * kPulsesPerM3)); }

HourRec HourOf(const GasHour& h) {
  HourRec r;
  r.minutes = DeviceMinutes(h.end);
  r.vWork = float(h.vWork);
  r.vStd = float(h.vStd);
  r.pressure = Milli(h.p);
  r.temp = Hundredths(h.t);
  r.kCompr = TenThousandths(h.kCompr);
  r.kCorr = TenThousandths(h.kCorr);  // below 6 kgf/cm2: ten-thousandths
  return r;
}

// Bytes 35..50 of a daily or monthly record: the gas density, CO2 and N2 in force (floats),
// then the contract hour, the contract day and the compressibility method, as parameters 51..53
// and the bytes of parameters 1 and 2 hold them.
QByteArray ParamsInForce() {
  QByteArray b(16, '\0');
  const float gas[] = {float(kDemoDensity), float(kDemoCO2), float(kDemoN2)};
  // Going through the bit pattern makes the stored order little-endian on any host.
  for (int i = 0; i < 3; ++i) qToLittleEndian(std::bit_cast<quint32>(gas[i]), b.data() + 4 * i);
  b[12] = char(kDemoContractHour);
  b[13] = char(kDemoContractDay);
  b[14] = char(kDemoNx19);
  return b;
}

DayRec DayOf(const GasHour& period) {
  DayRec d;
  d.base = HourOf(period);
  // Counts are stored in pulses, not m3: a reading of 123456.0 m3 becomes 1234560.
  d.meterCount = qint32(Pulses(period.meter));
  d.raw16 = ParamsInForce();
  d.totalCount = Pulses(period.meterStd);
  return d;
}

// Writes values straight into the parameter area, with parameter n at byte 4 * n. It holds a
// reference, so the area must outlive it and already be long enough for the parameters written.
class Params {
 public:
  explicit Params(QByteArray& area) : a_(area) {}
  void Bytes(int n, std::initializer_list<quint8> b) {
    int i = 0;
    for (quint8 v : b) a_[n * 4 + i++] = char(v);
  }
  void Single(int n, double v) { qToLittleEndian(std::bit_cast<quint32>(float(v)), a_.data() + n * 4); }
  void DWord(int n, quint32 v) { qToLittleEndian(v, a_.data() + n * 4); }
  // A 32-character text over eight parameters.
  void Text(int n, const QString& text) {
    // Padding and cutting give exactly 32 bytes, so the replace keeps the area's size and the
    // parameters behind the text stay in place. The texts in PutParams therefore start eight
    // parameters apart.
    const QByteArray b = shell::ToCp1251(text).leftJustified(32, ' ', true);
    a_.replace(n * 4, 32, b);
  }

 private:
  QByteArray& a_;
};

void PutParams(ClassicCorrector& dev, const GasHour& last) {
  dev.paramArea.fill('\0');
  Params p(dev.paramArea);
  p.Bytes(1, {15, 0, kDemoContractHour, kDemoContractDay});  // display time, contract hour, contract day
  p.Bytes(2, {0, 1, kDemoNx19, 2});           // kgf/cm2, pulse constant 10, NX-19, archive mode
  p.Bytes(3, {0, 3, 1, 0});                   // address 1, 9600 baud, computer
  const std::pair<int, double> singles[] = {
      {45, 0.5},          {46, 6.0},          {47, 1.25},          {48, -30.0},   {49, 50.0}, {50, 10.0},
      {51, kDemoDensity}, {52, kDemoCO2},     {53, kDemoN2},       {54, kDemoStdTemp},        {55, kDemoStdPress},
      {56, 1.0},          {58, 40.0},         {59, 4.0},           {60, 0.25},    {61, 0.16}, {62, 1.0},
      {64, 0.01},         {65, 0.5},          {71, 300.0},
  };
  for (const auto& [n, v] : singles) p.Single(n, v);
  // Both totals come from the newest hour, so the current readings agree with the end of the
  // hourly archive.
  p.DWord(97, Pulses(last.meter));
  p.DWord(99, 4321);
  p.DWord(100, 1234567);
  p.DWord(102, Pulses(last.meterStd));
  p.Text(105, QStringLiteral("RVG G25"));
  p.Text(113, QStringLiteral(u"ДЕМО-ГАЗ"));
  p.Text(121, QStringLiteral(u"ГРП-1"));
  p.Text(129, QStringLiteral(u"демонстрация"));
}

}  // namespace

// Sets the time in both places it can be read from, the slot 1 bytes and the minute count in
// parameter 70, so the two agree. The year is stored as one byte counted from 2000.
void SetDemoClock(ClassicCorrector& dev, const QDateTime& t) {
  const QDate d = t.date();
  const QTime c = t.time();
  QByteArray clock(32, '\0');
  const quint8 fields[] = {quint8(c.second()), quint8(c.minute()), quint8(c.hour()),
                           quint8(d.day()),    quint8(d.month()),  quint8(d.year() - 2000)};
  for (int i = 0; i < 6; ++i) clock[i] = char(fields[i]);
  dev.slotData.insert(1, clock);
  qToLittleEndian(DeviceMinutes(t), dev.paramArea.data() + 70 * 4);
}

void LoadDemoSite(ClassicCorrector& dev, const QDateTime& now) {
  const QList<QDateTime> dayEnds = DemoDayEnds(now, kDays);
  const QList<QDateTime> monthEnds = DemoMonthEnds(now, kMonths);
  // Starts a month and an hour before the oldest month end. The oldest monthly record begins a
  // month before that end and includes the hour stamped at its start, while DemoGasHours leaves
  // out its own starting moment.
  const QList<GasHour> hours = DemoGasHours(monthEnds.first().addMonths(-1).addSecs(-3600), now);

  QByteArray ident("MESK-1.02  V46a SIM 000001");
  ident.resize(32, ' ');
  dev.slotData.insert(0, ident);
  PutParams(dev, hours.last());
  // The literal 4, 2 and 12 are the numbers of alarm, intervention and service records put below;
  // change them together.
  SetArcPointers(dev.paramArea, {0, 4, kHours, kOperRecords, 2, kDays, kMonths, 12});
  SetDemoClock(dev, now);

  ArchiveImage img;
  const qsizetype firstHour = hours.size() - kHours;
  for (int i = 0; i < kHours; ++i) img.Put(kHourBlock, i, HourRecord(HourOf(hours[firstHour + i])));
  for (int i = 0; i < kDays; ++i)
    img.Put(kDayBlock, i, DayRecord(DayOf(DemoGasRecord(hours, dayEnds[i].addDays(-1), dayEnds[i]))));
  for (int i = 0; i < kMonths; ++i)
    img.Put(kMonthBlock, i, DayRecord(DayOf(DemoGasRecord(hours, monthEnds[i].addMonths(-1), monthEnds[i]))));

  // A pressure alarm that came and went twice.
  const QDateTime alarmAt[] = {now.addDays(-17).addSecs(-3 * 3600), now.addDays(-17).addSecs(-2 * 3600),
                               now.addDays(-4).addSecs(-5 * 3600), now.addDays(-4).addSecs(-4 * 3600)};
  // Even entries raise the alarm and odd ones clear it, so the two codes swap places. The volumes
  // are given on the clearing records, where the alarm's span is known.
  for (int i = 0; i < 4; ++i) {
    const bool on = i % 2 == 0;
    img.Put(kAlarmBlock, i,
            AlarmRecord({DeviceMinutes(alarmAt[i]), quint16(on ? 0x0004 : 0), quint16(on ? 0 : 0x0004),
                         on ? 0.0f : 6.5f, on ? 0.0f : 8.1f}));
  }
  img.Put(kIntervBlock, 0,
          IntervRecord({DeviceMinutes(now.addDays(-30)), 16, 0x01, QByteArray::fromHex("05000000"),
                        QByteArray::fromHex("06000000")}));
  // The new value 0.5 matches parameter 45 as PutParams sets it.
  QByteArray oldMin(4, '\0'), newMin(4, '\0');
  qToLittleEndian(std::bit_cast<quint32>(1.5f), oldMin.data());
  qToLittleEndian(std::bit_cast<quint32>(0.5f), newMin.data());
  img.Put(kIntervBlock, 1, IntervRecord({DeviceMinutes(now.addDays(-12)), 45, 0x35, oldMin, newMin}));

  // Counts back one step fewer than there are records, so the last one falls exactly on `now`.
  const QDateTime operStart = now.addSecs(-60 * kOperStepMin * (kOperRecords - 1));
  for (int i = 0; i < kOperRecords; ++i) {
    const QDateTime at = operStart.addSecs(60 * kOperStepMin * i);
    // Whole hours back from `now` select the hour: 50 minutes back still uses the newest, 60
    // minutes the one before. The lower bound keeps the index from going negative.
    const GasHour& h = hours[qMax<qsizetype>(0, hours.size() - 1 - at.secsTo(now) / 3600)];
    // The flow word is in tenths of a pulse, so 9 m3 in the hour gives 900.
    img.Put(kOperBlock, i,
            OperRecord({DeviceMinutes(at), Milli(h.p), Hundredths(h.t), TenThousandths(h.kCorr),
                        quint16(std::lround(h.vWork * 10 * kPulsesPerM3)), Pulses(h.meter)}));
  }
  // Two days apart, from 24 days ago to 2 days ago, with the first code cycling through three
  // values.
  for (int i = 0; i < 12; ++i)
    img.Put(kServBlock, i, ServRecord({DeviceMinutes(now.addDays(-2 * (12 - i))), quint16(0x0010 + i % 3), 0x0010}));
  dev.archive = img.Bytes();
  // The callback holds `dev` by reference, so the object must stay at its address while the
  // callback can run; a copy of it would go on setting the original's clock. From the first frame
  // on, the computer's time replaces `now`.
  dev.beforeAnswer = [&dev] { SetDemoClock(dev, QDateTime::currentDateTime()); };
}

}  // namespace sim
