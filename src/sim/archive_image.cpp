/*
 * Builds fixed-size archive records and copies them into a flat memory image. Each builder sizes a
 * RecordWriter, lays the fields down at fixed offsets with numbers in little-endian order, and
 * ends with Sealed, because the check byte depends on all bytes before it. ArchiveImage::Put then
 * turns a first block and a record index into a byte offset.
 */
#include "archive_image.h"

#include <QtEndian>
#include <cstring>

namespace sim {

namespace {

class RecordWriter {
 public:
  explicit RecordWriter(int size) : b_(size, '\0') {}
  // Keeps the low 24 bits: 0x012345 is stored as 45 23 01.
  RecordWriter& Stamp(quint32 minutes) {
    for (int i = 0; i < 3; ++i) b_[i] = char((minutes >> (8 * i)) & 0xFF);
    return *this;
  }
  RecordWriter& U16(int at, quint16 v) {
    qToLittleEndian(v, b_.data() + at);
    return *this;
  }
  RecordWriter& U32(int at, quint32 v) {
    qToLittleEndian(v, b_.data() + at);
    return *this;
  }
  RecordWriter& F32(int at, float v) {
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    return U32(at, bits);
  }
  // Writes exactly n bytes, padding a short source with zeros and cutting a long one, so the next
  // field stays untouched.
  RecordWriter& Bytes(int at, const QByteArray& bytes, int n) {
    for (int i = 0; i < n; ++i) b_[at + i] = i < bytes.size() ? bytes[i] : '\0';
    return *this;
  }
  QByteArray Sealed() {
    SealRecord(b_);
    return b_;
  }
  QByteArray& raw() { return b_; }

 private:
  QByteArray b_;
};

void WriteHourFields(RecordWriter& w, const HourRec& r) {
  w.Stamp(r.minutes).F32(3, r.vWork).F32(7, r.vStd).F32(11, r.vAlr).F32(15, r.vStdAlr);
  w.U16(19, r.pressure).U16(21, quint16(r.temp)).U16(23, r.kCompr).U16(25, r.kCorr);
  w.U16(27, r.statusA).U16(29, r.statusB);
}

}  // namespace

void SealRecord(QByteArray& record) {
  quint8 sum = 0;
  for (int i = 0; i + 1 < record.size(); ++i) sum += quint8(record[i]);
  // Bytes adding up to 0x1F0 leave sum 0xF0 and give 0x10; a sum of 0 gives 0x100, which the cast
  // turns into 0.
  record[record.size() - 1] = char(quint8(0x100 - sum));
}

QByteArray HourRecord(const HourRec& r) {
  RecordWriter w(32);
  WriteHourFields(w, r);
  return w.Sealed();
}

QByteArray DayRecord(const DayRec& r) {
  RecordWriter w(64);
  WriteHourFields(w, r.base);
  // These fields run without a gap from 31 to 62, leaving byte 63 for the check byte.
  w.U32(31, quint32(r.meterCount)).Bytes(35, r.raw16, 16).U32(51, r.totalCount).F32(55, r.energy).F32(59, r.spare);
  return w.Sealed();
}

QByteArray AlarmRecord(const AlarmRec& r) {
  RecordWriter w(16);
  w.Stamp(r.minutes).U16(3, r.current).U16(5, r.previous).F32(7, r.vAlr).F32(11, r.vStdAlr);
  return w.Sealed();
}

QByteArray IntervRecord(const IntervRec& r) {
  RecordWriter w(16);
  w.Stamp(r.minutes).raw()[5] = char(r.parNo);
  w.raw()[6] = char(r.kindWho);
  w.Bytes(7, r.oldValue, 4).Bytes(11, r.newValue, 4);
  return w.Sealed();
}

QByteArray OperRecord(const OperRec& r) {
  RecordWriter w(16);
  w.Stamp(r.minutes).U16(3, r.pressure).U16(5, quint16(r.temp)).U16(7, r.kCorr).U16(9, r.flow).U32(11, r.meterCount);
  return w.Sealed();
}

QByteArray ServRecord(const ServRec& r) {
  RecordWriter w(8);
  w.Stamp(r.minutes).U16(3, r.current).U16(5, r.previous);
  return w.Sealed();
}

void ArchiveImage::Put(int firstBlock, int index, const QByteArray& record) {
  const int perBlock = 256 / record.size();
  // Records do not straddle blocks: with 32 bytes there are 8 per block, so index 10 from block 52
  // lands at 13312 + 256 + 64 = 13632.
  const int offset = firstBlock * 256 + (index / perBlock) * 256 + (index % perBlock) * record.size();
  // A record reaching outside the image is dropped without any report to the caller.
  if (offset < 0 || offset + record.size() > kSize) return;
  std::memcpy(bytes_.data() + offset, record.constData(), size_t(record.size()));
}

}  // namespace sim
