/*
 * Holds the request tables of the controller and builds its read, write, archive and page frames.
 * The same table rows give both the frame and the sizes expected for it, so requests, reply checks
 * and value lengths stay in step. The lookups answer a number outside their table with null, 0 or
 * an empty frame, which callers use as the sign not to send. The speed list at the end translates
 * between the controller's index and text.
 */
#include "xmc_frames.h"

#include <array>

#include "link/crc16.h"
#include "params/modbus_frames.h"
#include "shell/byte_conv.h"

namespace devices {
namespace {

// The position is the command number less 1, so rows cannot be reordered. For function 3 the count
// includes two registers for the serial number that leads the data.
constexpr std::array<XmcReadCmd, kXmcReadCmds> kReadCmds = {{
    {4, 0x0004, 21},  // 1 software version
    {3, 0x0000, 4},   // 2 serial number
    {3, 0x0020, 18},  // 3 address pool
    {4, 0x0118, 12},  // 4 sensor states
    {3, 0x0200, 4},   // 5 date and time in seconds
    {3, 0x0220, 4},   // 6 daylight-saving switch
    {3, 0x0230, 4},   // 7 operative record interval, external power
    {3, 0x0240, 4},   // 8 the same on battery
    {3, 0x0250, 4},   // 9 sensor polling interval, external power
    {3, 0x0260, 4},   // 10 the same on battery
    {3, 0x0270, 4},   // 11 Modbus speed
    {4, 0x0100, 12},  // 12 controller state
    {3, 0x0210, 4},   // 13 time correction
    {4, 0x0110, 12},  // 14 alarm state
    {4, 0x0500, 4},   // 15 archive indexes
    {4, 0x0508, 8},   // 16 archive record times
    {4, 0x0300, 16},  // 17 current measurement of one sensor
}};

// The position is the write index, and each count includes the two registers of the serial number.
constexpr std::array<XmcWriteCmd, kXmcWrites> kWrites = {{
    {0x0730, 4}, {0x0020, 18}, {0x0200, 4}, {0x0220, 4}, {0x0230, 4},
    {0x0240, 4}, {0x0250, 4},  {0x0260, 4}, {0x0270, 4},
}};

// Whole replies by kind, with four leading bytes and the CRC: 70 carries a record of 64 bytes, 38
// one of 32.
constexpr std::array<int, 4> kArcReplyLength = {70, 38, 70, 70};

}  // namespace

const XmcReadCmd* XmcReadCmdAt(int n) {
  if (n < 1 || n > kXmcReadCmds) return nullptr;
  return &kReadCmds[size_t(n - 1)];
}

int XmcReplyLength(int n) {
  const XmcReadCmd* c = XmcReadCmdAt(n);
  // Five bytes of framing and two per register: command 3 with 18 registers gives 41.
  return c ? 5 + 2 * c->count : 0;
}

QByteArray XmcReadFrame(int n, int sensor) {
  const XmcReadCmd* c = XmcReadCmdAt(n);
  if (!c) return {};
  // Each sensor has a block of 16 registers, so sensor 3 is read from 0x0330.
  const quint16 first = n == kXmcSensorCmd ? quint16(c->first + 16 * sensor) : c->first;
  return params::ModbusReadFrame(kXmcSlave, first, c->count, c->func);
}

const XmcWriteCmd* XmcWriteAt(int index) {
  if (index < 0 || index >= kXmcWrites) return nullptr;
  return &kWrites[size_t(index)];
}

int XmcWriteValueSize(int index) {
  const XmcWriteCmd* w = XmcWriteAt(index);
  // Two bytes per register less the four of the serial number: 18 registers leave 32 value bytes,
  // 4 registers leave 4.
  return w ? 2 * w->regs - 4 : 0;
}

QByteArray XmcWriteFrame(int index, quint32 serial, const QByteArray& value) {
  const XmcWriteCmd* w = XmcWriteAt(index);
  if (!w) return {};
  const int size = XmcWriteValueSize(index);
  // Cutting or zero-filling the value keeps the data as long as the register count of the row
  // demands.
  return params::ModbusWriteFrame(kXmcSlave, w->first, serial, value.left(size).leftJustified(size, '\0'));
}

QByteArray XmcArcRequest(quint8 kind, quint8 sub, quint16 record) {
  QByteArray f;
  f.append(char(kXmcSlave));
  f.append('\x42');
  f.append(char(kind));
  f.append(char(sub));
  // The 16-bit record number is widened to four bytes, which makes the request ten bytes long with
  // its CRC.
  f += shell::DWordToStr4(record);
  return devlink::AddCrc16(f);
}

int XmcArcReplyLength(int kind) {
  return kind >= 0 && kind < int(kArcReplyLength.size()) ? kArcReplyLength[size_t(kind)] : 0;
}

QByteArray XmcPageRequest(int record) {
  // Record 5 is page 2157, 0x086D, and goes out as 0x88 0x6D. A record outside 0..127 falls back
  // to the first alarm page.
  const quint16 page = quint16(kXmcFirstAlarmPage + (record >= 0 && record < 128 ? record : 0));
  QByteArray f;
  f.append(char(0x80 | (page >> 8)));
  f.append(char(page & 0xFF));
  return devlink::AddCrc16Inv(f);
}

const QStringList& XmcSpeedList() {
  // The position is the controller's index, so the repeated "150" entries must stay; a search for
  // "150" finds index 0.
  static const QStringList kSpeeds = {"150",   "150",   "150",   "300",    "600",    "1200",   "2400",   "4800",
                                      "9600",  "19200", "38400", "57600",  "115200", "230400", "460800", "921600"};
  return kSpeeds;
}

QString XmcSpeedText(quint32 index) {
  return index < quint32(XmcSpeedList().size()) ? XmcSpeedList()[int(index)] : QStringLiteral("115200");
}

int XmcSpeedIndex(const QString& text) {
  const int i = XmcSpeedList().indexOf(text);
  // Position 12 is "115200", the same fallback that XmcSpeedText uses for an unknown index.
  return i < 0 ? 12 : i;
}

}  // namespace devices
