#pragma once
#include <QByteArray>
#include <QString>

namespace params {

// A register read (function 3, or 4 for input registers): address, function, first register
// and register count (high byte first), CRC.
QByteArray ModbusReadFrame(quint8 addr, quint16 start, quint16 count, quint8 func = 3);
// Function 16: address, 0x10, first register, register count, byte count, the corrector
// number (4 bytes, little-endian), the value field, CRC. The register count covers the
// corrector number and the value field.
QByteArray ModbusWriteFrame(quint8 addr, quint16 start, quint32 corNum, const QByteArray& valueField);
// The value field of a text row: the text blank-padded to 32 characters, cut at 32.
QByteArray ModbusTextField(const QString& text);
// Register count of a write with this value field.
int ModbusWriteRegCount(const QByteArray& valueField);

}  // namespace params
