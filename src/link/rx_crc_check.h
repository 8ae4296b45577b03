#pragma once
#include <QByteArray>

namespace devlink {

// The CRC trailer check of a receive buffer that is checked again at every chunk. The CRC of
// the bytes the last check covered is kept with a copy of them, so that a buffer grown at the
// end runs only its new bytes through the CRC; any other buffer is checked from its start.
class RxCrcCheck {
 public:
  // EndsWithCrc16 of the buffer.
  bool EndsWithCrc16(const QByteArray& buffer);

 private:
  QByteArray covered_;  // the bytes crc_ is the CRC of, copied
  quint16 crc_ = 0xFFFF;
};

}  // namespace devlink
