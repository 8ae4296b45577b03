#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace devlink {

// CRC-16/MODBUS: reflected polynomial 0xA001, initial value 0xFFFF, no final XOR.
// Works on the bytes as given, any length.
quint16 CalcCrc16(const QByteArray& buffer, int length);  // 0xFFFF for a length below 1
quint16 CalcCrc16(const QByteArray& buffer);
// The CRC of a run of bytes continued over the bytes that follow it: crc is the run's CRC
// (0xFFFF for none).
quint16 CalcCrc16From(quint16 crc, QByteArrayView bytes);

// The three placements of the CRC: appended low byte first (Modbus RTU order), appended
// complemented (newer-corrector frames and 528-byte pages), put in front low byte first.
QByteArray AddCrc16(const QByteArray& frame);
QByteArray AddCrc16Inv(const QByteArray& frame);
QByteArray InsCrc16(const QByteArray& frame);

// The two bytes a placement attaches.
QByteArray Crc16Bytes(const QByteArray& frame);
QByteArray Crc16InvBytes(const QByteArray& frame);

// True when the buffer is its leading bytes followed by their plain / complemented CRC.
bool EndsWithCrc16(const QByteArray& buffer);
bool EndsWithCrc16Inv(const QByteArray& buffer);

}  // namespace devlink
