#pragma once
#include <QByteArray>

namespace devices {

// The telemetry module's own Modbus RTU requests to slave 1, CRC-16/MODBUS appended.
// Volume block 1..6: read input registers (block 1 reads 80 registers from 0x0400).
QByteArray TmVolumeFrame(int block);
// The current measurements: 72 input registers from 0x0300.
QByteArray TmCurMetFrame();
// Zero of the pressure sensor: coil 0x0500 with the given data byte.
QByteArray TmZeroFrame(quint8 dataByte);
// Reset of all volumes: coils 0x0300..0x031F cleared.
QByteArray TmClrVolFrame();
// Reset of the device state: coils 0x0400..0x041F cleared.
QByteArray TmClrStateFrame();

}  // namespace devices
