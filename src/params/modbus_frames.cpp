/*
 * Builds Modbus read and write requests and the fixed-size text field that a write can carry;
 * AddCrc16 finishes each frame.
 */
#include "modbus_frames.h"

#include "link/crc16.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"

namespace params {

QByteArray ModbusReadFrame(quint8 addr, quint16 start, quint16 count, quint8 func) {
  QByteArray f;
  f.append(static_cast<char>(addr));
  f.append(static_cast<char>(func));
  f += shell::WordToStrBE(start);
  f += shell::WordToStrBE(count);
  return devlink::AddCrc16(f);
}

// The 4 extra bytes are the corrector number sent before the value: a 32-byte text takes (4 + 32)
// / 2 = 18 registers. An odd size would round down.
int ModbusWriteRegCount(const QByteArray& valueField) { return static_cast<int>((4 + valueField.size()) / 2); }

QByteArray ModbusWriteFrame(quint8 addr, quint16 start, quint32 corNum, const QByteArray& valueField) {
  const int regs = ModbusWriteRegCount(valueField);
  QByteArray f;
  f.append(static_cast<char>(addr));
  f.append('\x10');
  f += shell::WordToStrBE(start);
  f += shell::WordToStrBE(static_cast<quint16>(regs));
  f.append(static_cast<char>(2 * regs));
  f += shell::DWordToStr4(corNum);
  f += valueField;
  return devlink::AddCrc16(f);
}

// Cut or padded before conversion, while one character still stands for one byte.
QByteArray ModbusTextField(const QString& text) {
  return shell::ToCp1251(text.left(32).leftJustified(32, u' '));
}

}  // namespace params
