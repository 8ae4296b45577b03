#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace devices {

constexpr quint8 kXmcSlave = 1;
constexpr int kXmcReadCmds = 17;
constexpr int kXmcWrites = 9;
constexpr int kXmcSensorCmd = 17;

// A row of the read-request table.
struct XmcReadCmd {
  quint8 func;     // 3 holding or 4 input registers
  quint16 first;   // first register (command 17: of sensor 0)
  quint8 count;    // registers
};

// Row n (1..17) of the request table; nullptr outside.
const XmcReadCmd* XmcReadCmdAt(int n);
// The exact reply length of command n: address, function, byte count, data, CRC; 0 outside.
int XmcReplyLength(int n);
// The read request of command n (command 17 for the sensor), CRC included; empty outside.
QByteArray XmcReadFrame(int n, int sensor);

// A row of the write table (function 16): first register and register count.
struct XmcWriteCmd {
  quint16 first;
  quint8 regs;
};
const XmcWriteCmd* XmcWriteAt(int index);  // 0..8; nullptr outside
// The write frame of the index: the serial number in front of the value, CRC included.
QByteArray XmcWriteFrame(int index, quint32 serial, const QByteArray& value);
// Value bytes a write of the index carries after the serial number.
int XmcWriteValueSize(int index);

// The archive-record request (function 0x42): kind, sub byte, record number as four bytes.
QByteArray XmcArcRequest(quint8 kind, quint8 sub, quint16 record);
// The reply length of an archive kind (0 operative, 1 interventions, 2 service, 3 alarm).
int XmcArcReplyLength(int kind);
// The page request of alarm record n: page 2152 + n (2152 for n above 127), high byte OR
// 0x80, low byte, the complemented CRC.
QByteArray XmcPageRequest(int record);
constexpr int kXmcFirstAlarmPage = 2152;

// The 16 speeds of the controller's Modbus port.
const QStringList& XmcSpeedList();
// The speed of an index; an index above 15 gives "115200".
QString XmcSpeedText(quint32 index);
// The first position of the text in the list; 12 when it is not there.
int XmcSpeedIndex(const QString& text);

}  // namespace devices
