#include "classic_corrector.h"

#include "link/frame.h"
#include "link/receive_dispatcher.h"
#include "shell/byte_conv.h"

namespace sim {

namespace {

constexpr int kParamAreaSize = 256 * 4;
constexpr int kArchiveSize = 128 * 1024;

// Frame length once the first three bytes are in; 0 while they are not.
int FrameLength(const QByteArray& in) {
  if (in.size() < 3) return 0;
  const bool write = (quint8(in[0]) & 0xE1) == 0x80;
  return write ? 4 + quint8(in[2]) : 4;
}

QByteArray Floats(std::initializer_list<float> values, int size) {
  QByteArray b;
  for (float v : values) b.append(shell::SingleToStr4(v));
  b.resize(size, '\0');
  return b;
}

}  // namespace

QList<QByteArray> SplitChunks(const QByteArray& bytes, const QList<int>& sizes) {
  QList<QByteArray> chunks;
  int at = 0;
  for (int n : sizes) {
    if (at >= bytes.size()) break;
    chunks << bytes.mid(at, n);
    at += n;
  }
  if (at < bytes.size()) chunks << bytes.mid(at);
  return chunks;
}

ClassicCorrector::ClassicCorrector(quint8 adr)
    : address(adr), paramArea(kParamAreaSize, '\0'), archive(kArchiveSize, '\0') {
  for (int i = 0; i < kParamAreaSize; ++i) paramArea[i] = char(i * 13 + (i >> 8) * 71 + 1);
  for (int i = 0; i < kArchiveSize; ++i) archive[i] = char((i * 7) ^ (i >> 8));
  QByteArray ident("SIM-CORRECTOR 1.02");
  ident.resize(32, ' ');
  slotData.insert(0, ident);
  slotData.insert(3, Floats({5.0f, 20.5f, 0.9981f, 4.9012f, 12.5f, 61.2f, 3.6f}, 46));
  slotData.insert(4, Floats({3.6f, 3.55f, 3.5f, 3.45f}, 32));
}

void ClassicCorrector::Feed(const QByteArray& bytes) {
  in_.append(bytes);
  for (int len = FrameLength(in_); len > 0 && in_.size() >= len; len = FrameLength(in_)) {
    const QByteArray frame = in_.left(len);
    in_.remove(0, len);
    if (!devlink::FrameSumOk(frame)) {
      in_.clear();  // lost sync: start again with the next frame
      return;
    }
    Handle(frame);
  }
}

void ClassicCorrector::Handle(const QByteArray& frame) {
  const quint8 head = quint8(frame[0]);
  if (((head >> 1) & 0x0F) != address) return;
  ++frames;
  const quint8 cmd = head & 0xE1;
  const quint8 arg = quint8(frame[1]);
  if (faults.noReply > 0) {
    --faults.noReply;
    return;
  }
  if (faults.unaskedAlarm > 0) {
    --faults.unaskedAlarm;
    SendAlarmSignal(faults.split);
    return;
  }
  QByteArray reply;
  if (cmd == 0x80) {
    writes.append({arg, frame.mid(3, quint8(frame[2]))});
    reply.append(char(faults.writeStatus));
  } else if (cmd == 0x00 && arg == 19 && !slotData.contains(19)) {
    SendAlarmSignal(faults.split);  // the alarm-change check answers with the signal
    return;
  } else {
    const int count = quint8(frame[2]) == 0 ? 256 : quint8(frame[2]);
    reply.append('\0');
    reply.append(ReadBody(cmd, arg, count));
    const int block = (cmd & 1) * 256 + arg;
    if ((cmd == 0x20 || cmd == 0x21) && faults.badRecordBlocks.value(block) > 0) {
      --faults.badRecordBlocks[block];
      reply[1 + 3] = char(reply[1 + 3] ^ 0x01);  // a data byte of the block's first record
    }
  }
  Reply(reply);
}

QByteArray ClassicCorrector::ReadBody(quint8 cmd, quint8 arg, int count) const {
  QByteArray body;
  switch (cmd) {
    case 0x00:
      body = slotData.contains(arg) ? slotData.value(arg) : paramArea.mid(arg * 4, count);
      break;
    case 0x40:
      body = paramArea.mid(arg * 4, count);
      break;
    case 0x20:
    case 0x21:
      body = archive.mid((cmd & 1) * 65536 + arg * 256, count);
      break;
    default:
      break;
  }
  body.resize(count, '\0');
  return body;
}

void ClassicCorrector::Reply(QByteArray reply) {
  devlink::CloseFrame(reply);
  if (faults.badChecksum > 0) {
    --faults.badChecksum;
    reply.back() = char(~quint8(reply.back()));
  }
  if (faults.extraByte > 0) {
    --faults.extraByte;
    reply.append('\x55');
  }
  Emit(reply, faults.split);
}

void ClassicCorrector::SendAlarmSignal(const QList<int>& split) { Emit(devlink::kSignalAlarmChange, split); }

void ClassicCorrector::Emit(const QByteArray& bytes, const QList<int>& split) {
  if (!output) return;
  for (const QByteArray& chunk : SplitChunks(bytes, split)) output(chunk);
}

}  // namespace sim
