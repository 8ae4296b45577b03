/*
 * Builds fixed test data from constants and record numbers, with no clock or random source, so
 * tests can predict the values. DemoArchive assembles the image from the small record makers;
 * LoadDemoCorrector adds identification, clock, parameters and write pointers. The parameter area
 * is cleared first, so whatever a caller stored there before is lost.
 */
#include "demo_corrector.h"

#include <QtEndian>
#include <cstring>

#include "classic_corrector.h"

namespace sim {

namespace {

QByteArray FloatBytes(float v) {
  QByteArray b(4, '\0');
  std::memcpy(b.data(), &v, 4);
  return b;
}

HourRec DemoHour(int i) {
  HourRec r;
  r.minutes = kDemoBase + 60 * quint32(i);
  r.vWork = 1.25f * float(i + 1);
  r.vStd = 1.5f * float(i + 1);
  r.pressure = i % 2 == 0 ? 6000 : 5999;
  r.temp = -200;
  r.kCompr = 9876;
  r.kCorr = 12345;
  r.statusA = 0x7001;
  r.statusB = 0x0003;
  return r;
}

// Reuses the hourly record whole, so daily and monthly stamps also advance one hour per record:
// record 2 is stamped kDemoBase + 120, with meter count 30000.
DayRec DemoDay(int i) {
  DayRec d;
  d.base = DemoHour(i);
  d.meterCount = 10000 * (i + 1);
  d.totalCount = quint32(5000 * (i + 1));
  d.raw16 = QByteArray(16, char(i));
  return d;
}

}  // namespace

ArchiveImage DemoArchive() {
  ArchiveImage img;
  for (int i = 0; i < 30; ++i) img.Put(kHourBlock, i, HourRecord(DemoHour(i)));
  for (int i = 0; i < 10; ++i) img.Put(kDayBlock, i, DayRecord(DemoDay(i)));
  for (int i = 0; i < 3; ++i) img.Put(kMonthBlock, i, DayRecord(DemoDay(i)));
  for (int i = 0; i < 5; ++i)
    img.Put(kAlarmBlock, i,
            AlarmRecord({kDemoBase + 30 * quint32(i), quint16(0x0100 + i), quint16(0x0100 + i - 1),
                         0.5f * float(i + 1), float(i + 1)}));
  const IntervRec interv[] = {
      {kDemoBase + 10, 140, 0x23, QByteArray::fromHex("39300000"), QByteArray::fromHex("D2040000")},
      {kDemoBase + 20, 16, 0x01, QByteArray::fromHex("05000000"), QByteArray::fromHex("06000000")},
      {kDemoBase + 30, 8, 0x54, QByteArray::fromHex("00020000"), QByteArray::fromHex("02020000")},
      {kDemoBase + 40, 45, 0x35, FloatBytes(1.5f), FloatBytes(2.f)},
  };
  for (int i = 0; i < 4; ++i) img.Put(kIntervBlock, i, IntervRecord(interv[i]));
  for (int i = 0; i < 2040; ++i)
    img.Put(kOperBlock, i, OperRecord({kDemoBase + 2 * quint32(i), 1500, 2150, 9999, 250, quint32(1000 + i)}));
  for (int i = 0; i < 768; ++i)
    img.Put(kServBlock, i, ServRecord({kDemoBase + quint32(i), quint16(i), quint16(i + 1)}));
  return img;
}

void SetArcPointers(QByteArray& paramArea, const quint16 (&p)[8]) {
  struct Place {
    int param, at;
  };
  static constexpr Place kPlaces[8] = {{-1, 0}, {16, 0}, {16, 2}, {17, 0}, {18, 2}, {19, 0}, {19, 2}, {20, 0}};
  // Starts at 1 because place 0 has parameter -1, an offset before the array. Pointer 4 lands at
  // byte 18 * 4 + 2 = 74; the area must already hold at least 82 bytes.
  for (int k = 1; k < 8; ++k) qToLittleEndian(p[k], paramArea.data() + kPlaces[k].param * 4 + kPlaces[k].at);
}

void LoadDemoCorrector(ClassicCorrector& dev) {
  QByteArray ident("MESK-1.02  V46a SIM 000001");
  ident.resize(32, ' ');
  dev.slotData.insert(0, ident);
  // Second, minute, hour, day, month, year since 2000, one byte each: 09:07:05 on 03.12.2024.
  dev.slotData.insert(1, QByteArray::fromHex("050709030C18") + QByteArray(26, '\0'));
  QByteArray& par = dev.paramArea;
  par.fill('\0');
  par[2 * 4 + 1] = 1;  // pulse constant code 1: "10"
  qToLittleEndian(quint32(4321), par.data() + 99 * 4);
  // The nonzero pointers equal the record counts put in by DemoArchive, so change both together.
  SetArcPointers(par, {0, 5, 30, 0, 4, 10, 3, 0});
  dev.archive = DemoArchive().Bytes();
}

}  // namespace sim
