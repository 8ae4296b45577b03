/*
 * Builds the request frames: each function names only the bytes after the slave address, and Frame
 * puts the address in front and the CRC behind.
 */
#include "tm_modbus_frames.h"

#include "link/crc16.h"

namespace devices {
namespace {

constexpr quint8 kSlave = 1;

QByteArray Frame(std::initializer_list<quint8> pdu) {
  QByteArray f(1, static_cast<char>(kSlave));
  for (quint8 b : pdu) f.append(static_cast<char>(b));
  return devlink::AddCrc16(f);
}

}  // namespace

QByteArray TmVolumeFrame(int block) {
  // The last two bytes are the register count: block 3 asks for 4 registers from 0x0418. Another
  // block number gives an empty array, without address or CRC.
  switch (block) {
    case 1: return Frame({0x04, 0x04, 0x00, 0x00, 0x50});
    case 2: return Frame({0x04, 0x04, 0x02, 0x00, 0x04});
    case 3: return Frame({0x04, 0x04, 0x18, 0x00, 0x04});
    case 4: return Frame({0x04, 0x04, 0x1A, 0x00, 0x04});
    case 5: return Frame({0x04, 0x04, 0x48, 0x00, 0x04});
    case 6: return Frame({0x04, 0x04, 0x4C, 0x00, 0x04});
    default: return {};
  }
}

QByteArray TmCurMetFrame() { return Frame({0x04, 0x03, 0x00, 0x00, 0x48}); }

QByteArray TmZeroFrame(quint8 dataByte) { return Frame({0x0F, 0x05, 0x00, 0x00, 0x01, 0x01, dataByte}); }

// 0x20 is 32 coils, packed eight to a byte, hence the byte count 4 and four zero bytes.
QByteArray TmClrVolFrame() { return Frame({0x0F, 0x03, 0x00, 0x00, 0x20, 0x04, 0, 0, 0, 0}); }

QByteArray TmClrStateFrame() { return Frame({0x0F, 0x04, 0x00, 0x00, 0x20, 0x04, 0, 0, 0, 0}); }

}  // namespace devices
