#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace sim {

// Record builders of the simulated classic corrector's archive memory. Every record ends in
// a check byte that makes the sum of its bytes 0 modulo 256; a stamp counts minutes since
// 01.01.2000 00:00 (3 bytes, little-endian).

struct HourRec {
  quint32 minutes = 0;
  float vWork = 0, vStd = 0, vAlr = 0, vStdAlr = 0;
  quint16 pressure = 0;  // thousandths of kgf/cm2
  qint16 temp = 0;       // hundredths of a degree C
  quint16 kCompr = 0;    // ten-thousandths
  quint16 kCorr = 0;     // thousandths from 6 kgf/cm2 on, else ten-thousandths
  quint16 statusA = 0, statusB = 0;
};
QByteArray HourRecord(const HourRec& r);  // 32 bytes

struct DayRec {
  HourRec base;          // fields up to offset 30
  qint32 meterCount = 0;
  QByteArray raw16;      // bytes 35..50
  quint32 totalCount = 0;
  float energy = 0;
  float spare = 0;
};
QByteArray DayRecord(const DayRec& r);  // 64 bytes, daily and monthly

struct AlarmRec {
  quint32 minutes = 0;
  quint16 current = 0, previous = 0;
  float vAlr = 0, vStdAlr = 0;
};
QByteArray AlarmRecord(const AlarmRec& r);  // 16 bytes

struct IntervRec {
  quint32 minutes = 0;
  quint8 parNo = 0;
  quint8 kindWho = 0;    // high nibble value kind, low nibble role
  QByteArray oldValue;   // 4 bytes
  QByteArray newValue;   // 4 bytes
};
QByteArray IntervRecord(const IntervRec& r);  // 16 bytes

struct OperRec {
  quint32 minutes = 0;
  quint16 pressure = 0;
  qint16 temp = 0;
  quint16 kCorr = 0;
  quint16 flow = 0;
  quint32 meterCount = 0;
};
QByteArray OperRecord(const OperRec& r);  // 16 bytes

struct ServRec {
  quint32 minutes = 0;
  quint16 current = 0, previous = 0;
};
QByteArray ServRecord(const ServRec& r);  // 8 bytes

// Puts the check byte into the last byte of a record.
void SealRecord(QByteArray& record);

// The 128 KB archive memory: 512 blocks of 256 bytes; records placed by archive and index.
class ArchiveImage {
 public:
  static constexpr int kSize = 128 * 1024;
  ArchiveImage() : bytes_(kSize, '\0') {}

  // Places record `index` of the archive whose area starts at block `firstBlock`
  // (records run on from block to block; the operational archive's last block holds 8).
  void Put(int firstBlock, int index, const QByteArray& record);
  QByteArray Block(int block) const { return bytes_.mid(block * 256, 256); }
  const QByteArray& Bytes() const { return bytes_; }

 private:
  QByteArray bytes_;
};

// First blocks of the archive areas.
enum ArcFirstBlock { kAlarmBlock = 0, kHourBlock = 52, kOperBlock = 256, kIntervBlock = 384,
                     kDayBlock = 448, kMonthBlock = 480, kServBlock = 488 };

}  // namespace sim
