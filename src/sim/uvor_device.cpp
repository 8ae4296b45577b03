/*
 * Plays a modem-controller in memory, turning a host's byte stream into framed replies. Feed cuts
 * requests out of a buffer kept between calls, Handle records them and decides whether to reply,
 * Answer changes the device state and builds the reply through Frame, and Send spoils it on
 * request before Emit passes the chunks to output. Bytes outside requests reach the device behind
 * only while the line is handed over. Delayed modem and SIM texts leave through Poll, which Feed
 * runs first, so while the host is silent Poll must be called from outside.
 */
#include "uvor_device.h"

#include <QElapsedTimer>
#include <QtEndian>

#include "classic_corrector.h"
#include "link/crc16.h"
#include "paged_corrector.h"

namespace sim {
namespace {

constexpr int kHeader = 32;
constexpr int kMinFrame = kHeader + 2;
constexpr int kMaxFrame = 4096;
constexpr int kCodeAt = 31;
const QByteArray kRequestMark = QByteArrayLiteral("iQZM");

enum : quint8 {
  kLogStream = 101,
  kRestartClear = 113,
  kTelemetrySrv = 122,
  kFlags = 132,
  kTelemetry = 133,
  kIdent = 155,
  kSimNumber = 186,
  kPermission = 195,
  kPageWrite = 203,
  kPageRead = 204,
  kModemStop = 207,
};

// Commands answered by a bare acknowledgement.
bool Acknowledged(quint8 code) {
  switch (code) {
    case 107: case 122: case 175: case 186: case 193: case 200: case 202: return true;
    default: return false;
  }
}

quint16 Le16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

QByteArray Le16Bytes(quint16 v) {
  QByteArray b(2, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// How many bytes at the end of `b` could start a request marker.
int MarkPrefixAtEnd(const QByteArray& b) {
  // The longest match is tried first; four bytes need no test because Feed has already searched
  // for the whole marker. A buffer ending in "iQ" fails at k = 3 and gives 2.
  for (int k = std::min<int>(3, b.size()); k > 0; --k)
    if (kRequestMark.startsWith(b.right(k))) return k;
  return 0;
}

QByteArray Counted(int n, int base) {
  QByteArray b(n, '\0');
  for (int i = 0; i < n; ++i) b[i] = char(base + i);
  return b;
}

}  // namespace

UvorDevice::UvorDevice() : flagPayload(Counted(48, 0)), telemetryPayload(Counted(51, 1)) {
  // One clock serves all devices, so by default nowMs counts from the construction of the first
  // one.
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  nowMs = [] { return clock.elapsed(); };
  QByteArray ports(526, '\0');
  ports.replace(7, 8, QByteArray::fromHex("03FC01FE07F800FF"));
  pages.insert(5, SealPage(ports));
  QByteArray kron(526, '\0');
  kron[1] = 1;
  kron.replace(3, 16, QByteArray("01  ") + QByteArray(12, ' '));
  pages.insert(192, SealPage(kron));
  pages.insert(199, SealPage(QByteArray(526, '0')));
  logScript = QByteArrayLiteral(
      "\r\nAT+CSQ\r\n\r\n+CSQ: 17,5\r\n\r\nOK\r\n"
      "\r\nAT+CIPSTART=\"TCP\",\"192.0.2.10\",\"5000\"\r\n\r\nCONNECT OK\r\n"
      "\r\nCLOSE OK\r\n");
}

QByteArray UvorDevice::SealPage(const QByteArray& data) {
  QByteArray page = data.left(526);
  page.append(QByteArray(526 - page.size(), '\0'));
  return devlink::AddCrc16(page);
}

QByteArray UvorDevice::TaskRecord(int number) const {
  QByteArray r(kPageSize, '\0');
  qToLittleEndian(quint16(number), r.data());
  r[3] = char(type);
  qToLittleEndian(serial, r.data() + 4);
  r.replace(10, 3, QByteArray::fromHex("0F0618"));
  r[14] = 1;
  r[15] = 3;
  for (int i = 0; i < 16; ++i) r[42 + i] = char((number + i) & 0xFF);
  return r;
}

QByteArray UvorDevice::TaskPage(int number) const { return SealPage(TaskRecord(number).mid(2)); }

// Takes over the device's output callback but not its ownership. The callback holds this, so this
// object must stay in place as long as that device may answer.
void UvorDevice::SetBehind(PagedCorrector* device) {
  behind_ = device;
  if (behind_) behind_->output = [this](const QByteArray& b) { Emit(b, {}); };
}

bool UvorDevice::HandedOver() const { return behind_ && nowMs() < handOverUntil_; }

void UvorDevice::HandOver(const QByteArray& bytes) {
  if (!bytes.isEmpty() && HandedOver()) behind_->Feed(bytes);
}

void UvorDevice::Feed(const QByteArray& bytes) {
  Poll();
  in_.append(bytes);
  for (;;) {
    const int at = in_.indexOf(kRequestMark);
    if (at < 0) {
      // Up to three bytes that may begin a marker wait for the next call; the rest cannot belong
      // to a request and is passed on now.
      const int keep = MarkPrefixAtEnd(in_);
      HandOver(in_.left(in_.size() - keep));
      in_ = in_.right(keep);
      return;
    }
    HandOver(in_.left(at));
    in_.remove(0, at);
    if (in_.size() < 6) return;
    const int length = Le16(in_, 4);
    // Checked before waiting for the frame, so a chance marker with an absurd length cannot hold
    // up the stream. Dropping one byte lets the search find a real marker in what follows.
    if (length < kMinFrame || length > kMaxFrame) {
      in_.remove(0, 1);
      continue;
    }
    if (in_.size() < length) return;
    const QByteArray frame = in_.left(length);
    in_.remove(0, length);
    // The length was plausible, so a wrong CRC costs the whole frame, not just one byte.
    if (!devlink::EndsWithCrc16(frame)) {
      ++badRequests;
      continue;
    }
    Handle(frame);
  }
}

void UvorDevice::Handle(const QByteArray& frame) {
  const quint8 code = quint8(frame[kCodeAt]);
  // Recorded before the faults act, so requests left unanswered are listed too.
  requests << frame;
  codes << code;
  if (faults.silent) return;
  if (faults.silence > 0) {
    --faults.silence;
    return;
  }
  // The held reply was built when the request first came. A repeat, equal byte for byte, only
  // releases it without calling Answer again, so a 113 and its repeat count as one restart.
  if (!heldRequest_.isEmpty() && frame == heldRequest_) {
    const QByteArray late = heldReply_;
    heldRequest_.clear();
    heldReply_.clear();
    Send(late);
    return;
  }
  const QByteArray reply = Answer(code, frame.mid(kHeader, frame.size() - kMinFrame));
  if (reply.isEmpty()) return;
  if (faults.lateReply > 0) {
    --faults.lateReply;
    heldRequest_ = frame;
    heldReply_ = reply;
    return;
  }
  Send(reply);
  if (code == kLogStream && logStreamOn && !logAfterTask) Emit(logScript, logSplit);
  if (code == kTelemetrySrv && logStreamOn && logAfterTask) logDue_ = nowMs() + logDelayMs;
  if (code == kSimNumber) {
    simPending_ = simScript;
    simDue_ = nowMs() + simGapMs;
  }
}

void UvorDevice::Poll() {
  if (logDue_ >= 0 && nowMs() >= logDue_) {
    logDue_ = -1;
    // A 101 that stopped the stream in the meantime cancels the dialogue.
    if (logStreamOn) Emit(logScript, logSplit);
  }
  while (!simPending_.isEmpty() && nowMs() >= simDue_) {
    Emit(simPending_.takeFirst(), {});
    // The gap counts from the moment of sending, so a late Poll releases no burst: with a gap of
    // 300 and a call at 1000, one text goes out and the next is due at 1300.
    simDue_ = nowMs() + simGapMs;
  }
}

QByteArray UvorDevice::IdentText(const QByteArray& tag, int variant, int firmware) {
  return tag + QStringLiteral("U-%1.%2").arg(variant, 2, 10, QLatin1Char('0')).arg(firmware, 2, 10, QLatin1Char('0')).toLatin1();
}

QByteArray UvorDevice::SimText(quint8 status, const QByteArray& text) { return char(status) + text + char(0xE1); }

// An empty result means no reply at all; a bare acknowledgement is still a 34-byte frame.
QByteArray UvorDevice::Answer(quint8 code, const QByteArray& payload) {
  switch (code) {
    case kLogStream:
      logStreamOn = !payload.isEmpty() && payload[0] == 3;
      return Frame(code, {});
    case kFlags: return Frame(code, flagPayload);
    case kTelemetry: return Frame(code, telemetryPayload);
    case kIdent: return Frame(code, identText);
    case kPermission: return Frame(code, QByteArray(1, writeAllowed ? 1 : 0));
    case kPageRead: {
      if (payload.size() < 2) return {};
      const int n = Le16(payload, 0);
      return Frame(code, Le16Bytes(quint16(n)) + pages.value(n, TaskPage(n)));
    }
    case kPageWrite:
      if (payload.size() >= 2 + kPageSize) pages.insert(Le16(payload, 0), payload.mid(2, kPageSize));
      return Frame(code, {});
    case kRestartClear:
      if (payload != Le16Bytes(restartGuard)) return {};
      ++restarts;
      return Frame(code, {});
    case kModemStop:
      handOverUntil_ = nowMs() + qint64(handOverSec) * 1000;
      return Frame(code, {});
    default:
      return Acknowledged(code) ? Frame(code, {}) : QByteArray();
  }
}

// The payload is cut before the length is written, so a shortened reply is still a well-formed
// frame. The length counts header, payload and CRC: 51 payload bytes give 85.
QByteArray UvorDevice::Frame(quint8 code, QByteArray payload) {
  if (faults.shortReplies > 0) {
    --faults.shortReplies;
    payload = payload.left(faults.shortPayload);
  }
  QByteArray f(kHeader, '\0');
  f[0] = char(0x96);
  f.replace(1, 3, "QZM");
  qToLittleEndian(quint16(kMinFrame + payload.size()), f.data() + 4);
  f[8] = char(identByte);
  qToLittleEndian(serial, f.data() + 9);
  f[13] = char(type);
  f[14] = char(modification);
  qToLittleEndian(phone, f.data() + 23);
  f[kCodeAt] = char(code);
  return devlink::AddCrc16(f + payload);
}

// The order matters: the CRC is spoilt before doubling, so both copies are wrong, and the stray
// byte comes last, once in front of the pair. Separate counters let several faults hit one reply.
void UvorDevice::Send(QByteArray frame) {
  if (faults.badCrc > 0) {
    --faults.badCrc;
    frame[frame.size() - 1] = char(frame[frame.size() - 1] ^ 0x5A);
  }
  if (faults.concatenated > 0) {
    --faults.concatenated;
    frame += frame;
  }
  if (faults.strayPrefix > 0) {
    --faults.strayPrefix;
    frame.prepend('\0');
  }
  Emit(frame, faults.split);
}

void UvorDevice::Emit(const QByteArray& bytes, const QList<int>& split) {
  if (!output) return;
  for (const QByteArray& chunk : SplitChunks(bytes, split)) output(chunk);
}

}  // namespace sim
