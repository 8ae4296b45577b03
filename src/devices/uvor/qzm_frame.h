#pragma once
#include <QByteArray>
#include <array>
#include <functional>

#include "qzm_state.h"

namespace devices {

// The uVor frame: a 32-byte header ("iQZM" from the program, 96 "QZM" from the device), the
// total length at offsets 4-5, the identity at 8-14, the command code at 31; the payload;
// the CRC-16/MODBUS of all bytes before it, low byte first. Numbers are little-endian.
constexpr int kHeaderQZM = 32;
constexpr int kMinFrameQZM = kHeaderQZM + 2;
inline const QByteArray kReplyMarkQZM = QByteArray::fromHex("96515A4D");

// Command codes.
enum QzmCode : quint8 {
  kCmdLogStream = 101,
  kCmdRestart2 = 107,
  kCmdRestart1 = 113,
  kCmdTelemetrySrv = 122,
  kCmdFlags = 132,
  kCmdTelemetry = 133,
  kCmdIdent = 155,
  kCmdKronCfg = 175,
  kCmdSimNumber = 186,
  kCmdPortCfg = 193,
  kCmdPermission = 195,
  kCmdOpen = 200,
  kCmdCsdGprs = 202,
  kCmdPageWrite = 203,
  kCmdPageRead = 204,
  kCmdModemStop = 207,
};

// The request header for a code, its length bytes zero.
QByteArray MakeHeaderQZM(const DeviceId& id, quint8 code);
// 1-based position of reply field k: the sum of the first k + 1 entries of the field widths.
constexpr int FieldPosQZM(int k) {
  constexpr std::array<int, 12> widths = {1, 4, 2, 2, 1, 4, 1, 1, 8, 4, 4, 1};
  int pos = 0;
  for (int i = 0; i <= k && i < int(widths.size()); ++i) pos += widths[size_t(i)];
  return pos;
}

// 101: 00 00 00 00 00 switches a running stream off, 03 00 00 00 00 switches it on.
QByteArray LogStreamPayload(bool streamRunning);
// 113: the guard word the program and the device share, low byte first.
QByteArray RestartPayload(quint16 guard);

// Builds the request for a code into FrameBodyQZM, FrameLenQZM and FrameQZM (header with the
// length, payload, CRC) and clears the reply flags. 202 takes its whole body from the packer
// given the header; without a packer or its body nothing is built and the answer is false.
bool AssembleQZM(QzmState& s, quint8 code, const std::function<QByteArray(const QByteArray& header)>& packCodeBlock);

// Checks the collected RxBufQZM: longer than 33 bytes, exactly as long as its length field
// and ending in the CRC of the bytes before it. An accepted reply updates the identity,
// CmdRxQZM, RxDataQZM and (when its serial is not 0) PhoneNoQZM, and sets ReplyOkQZM.
// The fields are read from the buffer's start, so stray bytes in front spoil the CRC.
bool ParseReplyQZM(QzmState& s);

}  // namespace devices
