#pragma once
#include <QByteArray>
#include <QtGlobal>

#include "archive_image.h"

namespace sim {

class ClassicCorrector;

// A corrector of firmware "V46a" with every archive kind in its memory, for tests and the
// demo. Its contents, by archive (record i counts from 0; stamps in minutes from kDemoBase):
// - hourly: 30 records, stamp + 60 i, Vwork 1.25 (i + 1), Vstd 1.5 (i + 1), pressure word
//   6000 for even i and 5999 for odd i, temperature -200, Kcompr 9876, Kcorr 12345, status
//   words 0x7001 / 0x0003; then empty records (the archive ends early);
// - daily: 10 records as hourly record i, meter count 10000 (i + 1), total count
//   5000 (i + 1), bytes 35..50 = i; monthly: 3 such records;
// - alarm: 5 records, codes 0x0100 + i / 0x0100 + i - 1, Valr 0.5 (i + 1), Vstd.alr 1 (i + 1);
// - interventions: 4 records: a password change (parameter 140, role 3), the averaging time
//   (parameter 16, old 5, new 6), the pressure unit (parameter 8, kgf/cm2 to MPa) and the
//   minimum pressure (parameter 45, 1.5 to 2.0);
// - operational: all 2040 records, pressure 1500, temperature 2150, Kcorr 9999, flow word 250,
//   meter count 1000 + i;
// - service: all 768 records, codes i and i + 1;
// - write pointers: hourly 30, daily 10, monthly 3, alarm 5, interventions 4.
inline constexpr quint32 kDemoBase = 13062240;  // 01.11.2024 00:00 in minutes since 01.01.2000
ArchiveImage DemoArchive();

// The demo corrector: identification "MESK-1.02  V46a", clock 09:07 03.12.2024, the
// parameters (kgf/cm2, pulse constant code 1 = 10 pulses per m3, corrector number 4321,
// the write pointers) and DemoArchive.
void LoadDemoCorrector(ClassicCorrector& dev);

// Puts the archive write pointers into the parameter area (parameters 16..20, two bytes each):
// [1] alarm, [2] hourly, [3] operational, [4] interventions, [5] daily, [6] monthly, [7] service.
void SetArcPointers(QByteArray& paramArea, const quint16 (&pointers)[8]);

}  // namespace sim
