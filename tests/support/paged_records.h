#pragma once
#include <QByteArray>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/record_layouts.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"

namespace testsupport {

// Records 0..count-1 of a data set of a paged-memory corrector, one every `step` seconds
// from t0, the device's pointer on the newest. Daily records 1 and 4 carry the alarm flag
// and have an alarm page.
inline void AddPagedRecords(sim::PagedCorrector& dev, int code, int count, quint32 step, quint32 t0) {
  const int a = archives::FindArcRow(code);
  const archives::LayoutSel sel{10, 0, 2};
  sim::FillArcArea(dev, a, count, [&](int n) {
    sim::ArcRecordBuilder b(a, sel);
    b.U16(0, quint16(n)).U32(1, t0 + step * quint32(n));
    if (code == 3 && (n == 1 || n == 4)) b.Raw(28, QByteArray::fromHex("1000"));
    return b.Bytes();
  });
  if (code == 3)
    for (int n : {1, 4}) {
      sim::ArcRecordBuilder alarm(7, sel);
      alarm.U16(0, quint16(n)).U32(1, t0 + step * quint32(n));
      sim::PutArcRecord(dev, 7, n, alarm.Bytes());
    }
  sim::PutArcPointer(dev, code, quint16(count - 1), t0 + step * quint32(count - 1));
}

}  // namespace testsupport
