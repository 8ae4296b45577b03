#include "page528.h"

#include <QtEndian>
#include <array>
#include <cstring>

#include "link/crc16.h"
#include "shell/byte_conv.h"

namespace archives {

namespace {

QByteArray DataPart(const QByteArray& data) {
  QByteArray d = data.left(kPageDataSize);
  if (d.size() < kPageDataSize) d.append(kPageDataSize - d.size(), '\0');
  return d;
}

// Whether the whole page ends with the device's CRC of its data. A load reads its first pages
// again and again: the verdicts on the last pages checked are kept with their bytes, and a page
// equal to one of them takes its verdict.
bool EndsWithDeviceCrc(const QByteArray& page) {
  struct Checked {
    std::array<char, kPageSize> bytes;
    bool valid;
  };
  thread_local std::array<Checked, 8> kept;
  thread_local size_t filled = 0, next = 0;
  for (size_t i = 0; i < filled; ++i)
    if (std::memcmp(kept[i].bytes.data(), page.constData(), size_t(kPageSize)) == 0) return kept[i].valid;
  const bool valid = devlink::EndsWithCrc16Inv(page);
  Checked& slot = kept[next];
  std::memcpy(slot.bytes.data(), page.constData(), size_t(kPageSize));
  slot.valid = valid;
  next = (next + 1) % kept.size();
  filled = qMax(filled, next == 0 ? kept.size() : next);
  return valid;
}

}  // namespace

QByteArray PageBytes(const QByteArray& page, int at, int n) {
  if (at < 0 || at >= page.size() || n <= 0) return {};
  return QByteArray::fromRawData(page.constData() + at, qMin<qsizetype>(n, page.size() - at));
}

QByteArray MakeNoInfoPage(quint16 n) {
  QByteArray data("NotInf  ");
  QByteArray number = QByteArray::number(n);
  number.append(8 - number.size(), '\0');
  data += number;
  data += shell::WordToStr2(n);
  data += shell::WordToStr2(quint16(~n));
  return SealPlainPage(data);
}

QByteArray MakeEmptyPlainPage() { return SealPlainPage(QByteArray()); }

QByteArray SealPlainPage(const QByteArray& data) { return devlink::AddCrc16(DataPart(data)); }

QByteArray SealDevicePage(const QByteArray& data) { return devlink::AddCrc16Inv(DataPart(data)); }

bool HasNoDataHead(QByteArrayView page) {
  if (page.size() < 8) return false;
  // The eight head bytes compared as one word with each head's, read in the same byte order.
  constexpr auto word = [](const char* bytes) {
    quint64 w = 0;
    for (int i = 7; i >= 0; --i) w = (w << 8) | quint8(bytes[i]);
    return w;
  };
  constexpr quint64 kNoInfo = word("NotInf  "), kNoAlarm = word("NotAlarm");
  const quint64 head = qFromLittleEndian<quint64>(page.data());
  return head == kNoInfo || head == kNoAlarm;
}

bool IsValidDevicePage(const QByteArray& page) {
  return page.size() == kPageSize && !HasNoDataHead(page) && EndsWithDeviceCrc(page);
}

bool IsValidPlainPage(const QByteArray& page) {
  return page.size() == kPageSize && devlink::EndsWithCrc16(page);
}

}  // namespace archives
