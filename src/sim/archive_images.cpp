/*
 * Composes archive records and device pages for a PagedCorrector, and converts its whole memory to
 * and from a page file. The layout tables in archives supply the record, field and parameter
 * positions; ArcRecordBuilder writes fields into a zeroed body and adds the CRC when the bytes are
 * taken. The Put functions patch a local copy of a page and hand it back through SetPage, without
 * which the change would be lost.
 */
#include "archive_images.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/field_size_tab.h"
#include "archives/common/last_poll_state.h"
#include "archives/paged/page528.h"
#include "link/crc16.h"
#include "paged_corrector.h"
#include "shell/byte_conv.h"

namespace sim {

ArcRecordBuilder::ArcRecordBuilder(int kind, const archives::LayoutSel& sel)
    : kind_(kind), sel_(sel), body_(archives::ArcAreaCell(kind + 1, archives::kAreaRecLen), '\0') {}

ArcRecordBuilder& ArcRecordBuilder::Raw(int field, const QByteArray& bytes) {
  const int at = archives::ArcFieldOffsetNewC(kind_, field, sel_);
  const int size = archives::FieldSize(archives::ArcFieldTypeNewC(kind_, field, sel_));
  // Replaces as many bytes as it inserts, so the body keeps its length and later offsets hold.
  // Bytes beyond the field's size are cut; a short value leaves the rest of the field as it was.
  body_.replace(at, qMin<int>(size, bytes.size()), bytes.left(size));
  return *this;
}

ArcRecordBuilder& ArcRecordBuilder::U8(int field, quint8 v) { return Raw(field, QByteArray(1, char(v))); }
ArcRecordBuilder& ArcRecordBuilder::U16(int field, quint16 v) { return Raw(field, shell::WordToStr2(v)); }
ArcRecordBuilder& ArcRecordBuilder::U32(int field, quint32 v) { return Raw(field, shell::DWordToStr4(v)); }
ArcRecordBuilder& ArcRecordBuilder::F32(int field, float v) { return Raw(field, shell::SingleToStr4(v)); }

ArcRecordBuilder& ArcRecordBuilder::AlarmEntry(int n, quint16 start, quint16 end, quint16 total, quint16 reps,
                                               quint32 count1, quint32 count2, float peak) {
  const QByteArray e = shell::WordToStr2(start) + shell::WordToStr2(end) + shell::WordToStr2(total) +
                       shell::WordToStr2(reps) + shell::DWordToStr4(count1) + shell::DWordToStr4(count2) +
                       shell::SingleToStr4(peak);
  // Entries count from 1: entry 1 lies at the start of field 2, entry 3 two entry sizes further
  // on.
  const int at = archives::ArcFieldOffsetNewC(kind_, 2, sel_) + (n - 1) * archives::kAlarmEntrySize;
  body_.replace(at, e.size(), e);
  return *this;
}

// Drops the two bytes reserved for the CRC, since InsCrc16 puts its own in front; keeping them
// would shift every field by two.
QByteArray ArcRecordBuilder::Bytes() const { return devlink::InsCrc16(body_.mid(2)); }

void PutArcRecord(PagedCorrector& dev, int kind, int n, const QByteArray& record) {
  const int perPage = archives::ArcAreaCell(kind + 1, archives::kAreaPerPage);
  // n runs from 0 through the whole area: with 4 records to a page, record 9 is the second record
  // of the area's third page.
  const int page = archives::ArcAreaCell(kind + 1, archives::kAreaFirstPage) + n / perPage;
  QByteArray data = dev.Page(page);
  data.replace(archives::ArcRecordStart(kind, n % perPage), record.size(), record);
  dev.SetPage(page, data);
}

void PutCurPar(PagedCorrector& dev, int n, const QByteArray& bytes) {
  QByteArray data = dev.Page(4);
  data.replace(archives::CurParOffsetNewC(n), bytes.size(), bytes);
  dev.SetPage(4, data);
}

void PutArcPointer(PagedCorrector& dev, int code, quint16 counter, quint32 newestTime) {
  // Page-4 parameters of the counters 1..8 and of the newest-record times by area row.
  static const int kCounterPar[8] = {97, 91, 94, 95, 92, 93, 96, 98};
  const int i = archives::DataSetPointerIndex(code);
  if (i < 1 || i > 8) return;
  const int counterPar = kCounterPar[i - 1];
  // Cut to the size of the parameter's type, so a narrow counter does not overwrite the bytes
  // after it.
  PutCurPar(dev, counterPar, shell::DWordToStr4(counter).left(archives::FieldSize(archives::CurParTypeNewC(counterPar))));
  const int row = archives::FindMemMapKind(i);
  // The counter is already written here; a row outside 0..9 leaves out only the time. Row 3 would
  // put it into parameter 105.
  if (row < 0 || row > 9) return;
  PutCurPar(dev, 102 + row, shell::DWordToStr4(newestTime));
}

void PutReplyField(PagedCorrector& dev, int n, const QByteArray& bytes) {
  QByteArray data = dev.Page(1);
  data.replace(archives::ReplyFieldOffset(n), bytes.size(), bytes);
  dev.SetPage(1, data);
}

void PutConfigByte(PagedCorrector& dev, int n, quint8 v) {
  QByteArray data = dev.Page(1);
  data[15 + n] = char(v);
  dev.SetPage(1, data);
}

void PutEic(PagedCorrector& dev, const QByteArray& eic) {
  QByteArray data = dev.Page(2);
  data.replace(archives::StatusFieldOffset(0), eic.size(), eic);
  dev.SetPage(2, data);
}

QByteArray PageFileImage(const PagedCorrector& dev) {
  QByteArray image;
  image.reserve(archives::kPageFileSize);
  for (int n = 0; n < PagedCorrector::kPages; ++n)
    image += dev.absentPages.contains(n) ? archives::MakeNoInfoPage(quint16(n)) : archives::SealDevicePage(dev.Page(n));
  return image;
}

bool LoadPageFileImage(PagedCorrector& dev, const QString& path) {
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray image = in.readAll();
  // Stops at the first page the file does not hold in full, so a short file fills only the leading
  // pages and still gives true.
  for (int n = 0; n < PagedCorrector::kPages && archives::PageOffset(n + 1) <= image.size(); ++n) {
    const QByteArray page = image.mid(archives::PageOffset(n), archives::kPageSize);
    // The comparison page is made for the same number n, as PageFileImage does when it writes an
    // absent page.
    if (page == archives::MakeNoInfoPage(quint16(n)))
      dev.absentPages.insert(n);
    else
      dev.SetPage(n, page.left(archives::kPageDataSize));
  }
  return true;
}

bool WritePageFileImage(const PagedCorrector& dev, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QSaveFile replaces the target only at commit, so a failed or short write leaves an earlier
  // file as it was.
  QSaveFile out(path);
  const QByteArray image = PageFileImage(dev);
  return out.open(QIODevice::WriteOnly) && out.write(image) == image.size() && out.commit();
}

}  // namespace sim
