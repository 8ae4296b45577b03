#include "rx_crc_check.h"

#include <cstring>

#include "crc16.h"

namespace devlink {

bool RxCrcCheck::EndsWithCrc16(const QByteArray& buffer) {
  if (buffer.size() < 2) return false;
  const qsizetype body = buffer.size() - 2;
  const qsizetype held = covered_.size();
  if (held > body || std::memcmp(covered_.constData(), buffer.constData(), size_t(held)) != 0) {
    covered_.truncate(0);
    crc_ = 0xFFFF;
  }
  const QByteArrayView added = QByteArrayView(buffer).sliced(covered_.size(), body - covered_.size());
  crc_ = CalcCrc16From(crc_, added);
  // Copied rather than shared: a shared receive buffer would be copied whole at its next chunk.
  covered_.append(added);
  return quint8(buffer[body]) == (crc_ & 0xFF) && quint8(buffer[body + 1]) == (crc_ >> 8);
}

}  // namespace devlink
