#pragma once
#include <QByteArray>
#include <QString>

#include "archives/paged/record_layouts.h"

namespace sim {

class PagedCorrector;

// An archive record of a kind 0..7 built field by field; Bytes() puts the CRC in front.
class ArcRecordBuilder {
 public:
  ArcRecordBuilder(int kind, const archives::LayoutSel& sel);
  ArcRecordBuilder& Raw(int field, const QByteArray& bytes);
  ArcRecordBuilder& U8(int field, quint8 v);
  ArcRecordBuilder& U16(int field, quint16 v);
  ArcRecordBuilder& U32(int field, quint32 v);
  ArcRecordBuilder& F32(int field, float v);
  // Alarm entry n (1..21) of a kind-6/7 record: start, end, total, repetitions, two counts
  // (or a float in the newer editions, given as its raw bits) and the peak.
  ArcRecordBuilder& AlarmEntry(int n, quint16 start, quint16 end, quint16 total, quint16 reps, quint32 count1,
                               quint32 count2, float peak);
  QByteArray Bytes() const;

 private:
  int kind_;
  archives::LayoutSel sel_;
  QByteArray body_;  // the whole record; bytes 0-1 get the CRC
};

// Places a record as record number n of its area in the simulator's memory.
void PutArcRecord(PagedCorrector& dev, int kind, int n, const QByteArray& record);
// Fills every record slot of the first `count` records of an area with built records.
// make(n) gives record n.
template <class Make>
void FillArcArea(PagedCorrector& dev, int kind, int count, Make make) {
  for (int n = 0; n < count; ++n) PutArcRecord(dev, kind, n, make(n));
}
// The page-4 parameter n of the simulator's memory := bytes.
void PutCurPar(PagedCorrector& dev, int n, const QByteArray& bytes);
// The device's archive counter and newest-record time of a data-set code on page 4.
void PutArcPointer(PagedCorrector& dev, int code, quint16 counter, quint32 newestTime);
// The parameter-reply field n of page 1 := bytes.
void PutReplyField(PagedCorrector& dev, int n, const QByteArray& bytes);
// Configuration byte n (1..32) of page 1, in front of the reply fields, := v.
void PutConfigByte(PagedCorrector& dev, int n, quint8 v);
// The 36-character EIC text of page 2.
void PutEic(PagedCorrector& dev, const QByteArray& eic);

// The device's memory as a page file: every page with the device's complemented CRC, the
// no-information page for a page the device has not (an absent page).
QByteArray PageFileImage(const PagedCorrector& dev);
// Writes that image to a file; false when it cannot be written.
bool WritePageFileImage(const PagedCorrector& dev, const QString& path);
// The device's memory from such a file: the data bytes of every whole page in it, a
// no-information page made an absent page; false when the file cannot be read.
bool LoadPageFileImage(PagedCorrector& dev, const QString& path);

}  // namespace sim
