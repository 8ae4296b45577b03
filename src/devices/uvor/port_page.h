#pragma once
#include <QByteArray>
#include <QStringList>

namespace devices {

// Offsets of the value/complement pairs in the port page (memory page 5).
enum PortPageAt : int { kAtCorSpeed = 7, kAtCorOn = 9, kAtSeaSpeed = 11, kAtSeaOn = 13 };

// The speed items of both port combo boxes, index 0 "NO".
QStringList PortSpeedItems();
// The byte at `at` equals the complement of the byte after it.
bool PortByteOk(const QByteArray& page, int at);
// The page's last two bytes are the CRC of the 526 before them, low byte first.
bool PortPageCrcOk(const QByteArray& page);
// The payload of 193: corrector speed, on, external speed, on, then their CRC.
QByteArray BuildPortCfg(int corSpeed, bool corOn, int seaSpeed, bool seaOn);

}  // namespace devices
