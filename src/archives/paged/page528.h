#pragma once
#include <QByteArray>
#include <QByteArrayView>

namespace archives {

// A device page of the paged-memory line: 526 data bytes and a CRC-16/MODBUS over them.
// Device pages carry the complemented CRC; pages the program makes carry the plain one.
constexpr int kPageSize = 528;
constexpr int kPageDataSize = 526;
constexpr int kPageCount = 2334;  // pages 0..2333 of the memory image
constexpr qint64 kPageFileSize = qint64(kPageSize) * kPageCount;  // 1,232,352 bytes
constexpr int kSealedPage = 2332;  // kept with the plain CRC

// Byte offset of page n in a page file.
constexpr qint64 PageOffset(int n) { return qint64(n) * kPageSize; }

// The no-information page of page n: "NotInf  ", n as decimal text NUL-padded to 8 bytes,
// n and NOT n as little-endian words, NUL bytes, plain CRC.
QByteArray MakeNoInfoPage(quint16 n);
// 526 NUL bytes and their plain CRC.
QByteArray MakeEmptyPlainPage();
// The data bytes sealed with the plain / the device's complemented CRC (data padded or cut
// to 526 bytes).
QByteArray SealPlainPage(const QByteArray& data);
QByteArray SealDevicePage(const QByteArray& data);

// Up to n bytes of the page from at, read in place (valid while the page is unchanged).
QByteArray PageBytes(const QByteArray& page, int at, int n);

// A page that starts as a no-information or a "NotAlarm" page ("NotInf  ", "NotAlarm").
bool HasNoDataHead(QByteArrayView page);
// A whole page with the device's CRC that is neither a no-information nor a "NotAlarm" page.
bool IsValidDevicePage(const QByteArray& page);
// A whole page with the plain CRC (no text test).
bool IsValidPlainPage(const QByteArray& page);

}  // namespace archives
