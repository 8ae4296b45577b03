/*
 * Builds request frames from the shared QzmState and takes replies apart into it. A request is a
 * header, a payload chosen by the command code and a CRC, so the caller fills the matching state
 * fields first. A reply changes the state only after its length and CRC have been accepted.
 */
#include "qzm_frame.h"

#include <QtEndian>

#include "link/crc16.h"

namespace devices {
namespace {

// 0-based offsets of the header fields.
constexpr int kLengthAt = FieldPosQZM(1) - 1;
// FieldPosQZM counts from 1, hence the - 1: field 3 is at 1 + 4 + 2 + 2 = 9, which is offset 8.
constexpr int kIdentAt = FieldPosQZM(3) - 1;
constexpr int kSerialAt = FieldPosQZM(4) - 1;
constexpr int kTypeAt = FieldPosQZM(5) - 1;
constexpr int kModifAt = FieldPosQZM(6) - 1;
constexpr int kPhoneAt = FieldPosQZM(8) - 1;
constexpr int kCodeAt = FieldPosQZM(10) - 1;

QByteArray Le16(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

quint32 Le32At(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

QByteArray Payload(const QzmState& s, quint8 code) {
  switch (code) {
    case kCmdLogStream: return LogStreamPayload(s.LogStreamOn);
    case kCmdRestart1: return RestartPayload(s.RestartGuard);
    case kCmdKronCfg: return s.KronCfgQZM;
    case kCmdSimNumber: return s.SimNumberQZM;
    case kCmdPortCfg: return s.PortCfgQZM;
    // The page data is taken from FrameBodyQZM, which AssembleQZM then overwrites with the whole
    // frame body. The caller must therefore put the data there again before another 203.
    case kCmdPageWrite: return Le16(s.PageWrQZM) + s.FrameBodyQZM;
    case kCmdPageRead: return Le16(s.PageRdQZM);
    // Other codes are sent as a bare header.
    default: return {};
  }
}

}  // namespace

QByteArray MakeHeaderQZM(const DeviceId& id, quint8 code) {
  QByteArray h(kHeaderQZM, '\0');
  h[0] = 'i';
  h.replace(1, 3, "QZM");
  h[kIdentAt] = char(id.IdentByte);
  qToLittleEndian(id.Serial, h.data() + kSerialAt);
  h[kTypeAt] = char(id.Type);
  h[kModifAt] = char(id.Modification);
  h[kCodeAt] = char(code);
  return h;
}

QByteArray LogStreamPayload(bool streamRunning) {
  QByteArray p(5, '\0');
  if (!streamRunning) p[0] = 3;
  return p;
}

QByteArray RestartPayload(quint16 guard) { return Le16(guard); }

bool AssembleQZM(QzmState& s, quint8 code, const std::function<QByteArray(const QByteArray&)>& packCodeBlock) {
  s.CmdTxQZM = code;
  s.FrameQZM = MakeHeaderQZM(s.DevIdQZM, code);
  s.ReplyFailQZM = 0;
  s.ReplyOkQZM = 0;
  if (code == kCmdCsdGprs) {
    s.CsdBlockQZM = 1;
    if (!packCodeBlock) return false;
    s.FrameBodyQZM = packCodeBlock(s.FrameQZM);
    if (s.FrameBodyQZM.size() < kHeaderQZM) return false;
  } else {
    s.FrameBodyQZM = s.FrameQZM + Payload(s, code);
  }
  // The length counts the two CRC bytes still to come: a page read has 32 + 2 + 2 = 36. It must be
  // written before AddCrc16, because the CRC covers it too.
  s.FrameLenQZM = quint16(s.FrameBodyQZM.size() + 2);
  qToLittleEndian(s.FrameLenQZM, s.FrameBodyQZM.data() + kLengthAt);
  s.FrameQZM = devlink::AddCrc16(s.FrameBodyQZM);
  return true;
}

bool ParseReplyQZM(QzmState& s) {
  const QByteArray& rx = s.RxBufQZM;
  // Comes first so that every header offset read below lies inside the buffer.
  if (rx.size() <= kMinFrameQZM - 1) return false;
  const int length = qFromLittleEndian<quint16>(rx.constData() + kLengthAt);
  if (rx.size() != length || !devlink::EndsWithCrc16(rx)) return false;
  s.ReplyOkQZM = 1;
  s.DevIdQZM.IdentByte = quint8(rx[kIdentAt]);
  s.DevIdQZM.Serial = Le32At(rx, kSerialAt);
  s.DevIdQZM.Type = quint8(rx[kTypeAt]);
  s.DevIdQZM.Modification = quint8(rx[kModifAt]);
  s.CmdRxQZM = quint8(rx[kCodeAt]);
  // A reply with serial 0 leaves the phone number from an earlier reply in place.
  if (s.DevIdQZM.Serial != 0) s.PhoneNoQZM = Le32At(rx, kPhoneAt);
  // Header and CRC take 34 bytes, so a 36-byte reply leaves 2 bytes of data and a 34-byte one
  // leaves none.
  s.RxDataQZM = rx.mid(kHeaderQZM, length - kMinFrameQZM);
  return true;
}

}  // namespace devices
