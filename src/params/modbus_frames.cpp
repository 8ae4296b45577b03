#include "modbus_frames.h"

#include "link/crc16.h"
#include "shell/codec1251.h"

namespace params {
namespace {

void AppendBE(QByteArray& f, quint16 v) {
  f.append(static_cast<char>(v >> 8));
  f.append(static_cast<char>(v & 0xFF));
}

}  // namespace

QByteArray ModbusReadFrame(quint8 addr, quint16 start, quint16 count) {
  QByteArray f;
  f.append(static_cast<char>(addr));
  f.append('\x03');
  AppendBE(f, start);
  AppendBE(f, count);
  return devlink::AddCrc16(f);
}

int ModbusWriteRegCount(const QByteArray& valueField) { return static_cast<int>((4 + valueField.size()) / 2); }

QByteArray ModbusWriteFrame(quint8 addr, quint16 start, quint32 corNum, const QByteArray& valueField) {
  const int regs = ModbusWriteRegCount(valueField);
  QByteArray f;
  f.append(static_cast<char>(addr));
  f.append('\x10');
  AppendBE(f, start);
  AppendBE(f, static_cast<quint16>(regs));
  f.append(static_cast<char>(2 * regs));
  for (int i = 0; i < 4; ++i) f.append(static_cast<char>((corNum >> (8 * i)) & 0xFF));
  f.append(valueField);
  return devlink::AddCrc16(f);
}

QByteArray ModbusTextField(const QString& text) {
  return shell::ToCp1251(text.left(32).leftJustified(32, u' '));
}

}  // namespace params
