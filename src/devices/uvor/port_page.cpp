/*
 * Checks the port settings page read from the device and builds the payload that writes new
 * settings.
 */
#include "port_page.h"

#include "link/crc16.h"
#include "shell/byte_conv.h"

namespace devices {
namespace {

constexpr int kPageSize = 528;
constexpr int kCrcAt = 526;

}  // namespace

QStringList PortSpeedItems() {
  return {QStringLiteral("NO"),    QStringLiteral("2400  "), QStringLiteral("4800"),  QStringLiteral("9600"),
          QStringLiteral("19200"), QStringLiteral("38400"),  QStringLiteral("57600"), QStringLiteral("115200")};
}

bool PortByteOk(const QByteArray& page, int at) {
  // A value 03 must be followed by FC. The outer cast is needed because ~ works on int and would
  // set the upper bits.
  return at + 1 < page.size() && quint8(page[at]) == quint8(~quint8(page[at + 1]));
}

bool PortPageCrcOk(const QByteArray& page) {
  // The size test protects the read of the CRC at bytes 526 and 527.
  return page.size() >= kPageSize && devlink::CalcCrc16(page, kCrcAt) == shell::Str2ToWord(page, kCrcAt);
}

QByteArray BuildPortCfg(int corSpeed, bool corOn, int seaSpeed, bool seaOn) {
  QByteArray cfg;
  // Four setting bytes, then two of CRC: 6 in all.
  cfg.append(char(corSpeed)).append(char(corOn ? 1 : 0)).append(char(seaSpeed)).append(char(seaOn ? 1 : 0));
  return devlink::AddCrc16(cfg);
}

}  // namespace devices
