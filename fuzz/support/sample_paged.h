#pragma once
// A simulated paged-memory corrector with a few records in every archive, for the page
// harnesses' base images and seeds.
#include "archives/paged/record_layouts.h"
#include "sim/archive_images.h"
#include "sim/paged_corrector.h"

namespace fuzzsupport {

inline constexpr quint32 kSampleSerial = 815;

inline sim::PagedCorrector SamplePagedCorrector() {
  sim::PagedCorrector dev;
  dev.corNum = 4711;
  sim::IdentSpec id;
  id.serN = kSampleSerial;
  id.stampSec = 788918400;  // 01.01.2025
  dev.SetIdent(id);
  const archives::LayoutSel sel{10, 0, 2};
  for (int kind = 0; kind < 8; ++kind)
    sim::FillArcArea(dev, kind, 3, [&](int n) {
      sim::ArcRecordBuilder b(kind, sel);
      b.U16(0, quint16(n)).U32(1, id.stampSec + 3600u * quint32(n));
      return b.Bytes();
    });
  return dev;
}

}  // namespace fuzzsupport
