/*
 * Plays the device side of a link: bytes enter through Feed and answers leave through the output
 * callback. Feed cuts the input into frames and checks their sums; Handle offers each to
 * HandleCalibration, then filters by address, draws the planned faults, builds the answer and
 * sends it through Reply and Emit. Memory, passwords and access level last from frame to frame, so
 * an accepted password write affects later writes, and fault counters are used up as requests
 * arrive.
 */
#include "classic_corrector.h"

#include "jlr_rule.h"
#include "link/frame.h"
#include "link/receive_dispatcher.h"
#include "params/dictionary.h"
#include "shell/byte_conv.h"

namespace sim {

namespace {

constexpr int kParamAreaSize = 256 * 4;
constexpr int kArchiveSize = 128 * 1024;

// Frame length once the first three bytes are in; 0 while they are not.
int FrameLength(const QByteArray& in) {
  if (in.size() < 3) return 0;
  // The mask leaves out address bits 1..4, so a head of 0x86, a write to address 3, still gives
  // 0x80.
  const bool write = (quint8(in[0]) & 0xE1) == 0x80;
  // A write adds its data to four fixed bytes: a length of 6 makes a frame of 10. Other frames
  // have 4.
  return write ? 4 + quint8(in[2]) : 4;
}

// The dictionary entry written through a device variable (the first of a shared one).
const params::ParDef* ParDefByVar(quint8 var) {
  // The second test keeps entries without a device variable from matching when var equals
  // kNoDevVar.
  for (const params::ParDef& d : params::ParDictionary())
    if (d.devVar == var && d.devVar != params::kNoDevVar) return &d;
  return nullptr;
}

QByteArray Floats(std::initializer_list<float> values, int size) {
  QByteArray b;
  for (float v : values) b.append(shell::SingleToStr4(v));
  b.resize(size, '\0');
  return b;
}

}  // namespace

// Bytes left after the listed sizes form one last chunk: 10 bytes with sizes 3 and 4 give 3, 4 and
// 3. An empty size list gives a single chunk, and empty input gives none.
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
  // Repeatable filler that varies with position. The middle term sets the 256-byte pages apart:
  // offset 0 holds 1, offset 256 holds 72.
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
  // Input may arrive in pieces or hold several frames; an unfinished frame waits in in_ for the
  // next call.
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

// The order decides which counters are spent: a dropped reply uses up only noReply, and an alarm
// in place of the answer leaves the remaining counters for later requests.
ReplyFaults ClassicCorrector::TakeFaults(quint8 cmd, quint8 arg) {
  const auto take = [](int& counter) {
    if (counter <= 0) return false;
    --counter;
    return true;
  };
  ReplyFaults f;
  f.noReply = take(faults.noReply);
  if (!f.noReply) f.alarmInstead = take(faults.unaskedAlarm);
  f.split = faults.split;
  f.alarmSplit = faults.split;
  f.gapMs = faults.splitGapMs;
  if (!f.noReply && !f.alarmInstead) {
    f.alarmBefore = take(faults.alarmBefore);
    f.extraByte = take(faults.extraByte);
    f.badChecksum = take(faults.badChecksum);
    if (cmd == 0x20 || cmd == 0x21) {
      // The low bit of cmd selects the upper 256 blocks: 0x21 with arg 4 is block 260.
      const int block = (cmd & 1) * 256 + arg;
      f.badRecord = take(faults.badRecord);
      // take stands before the "or", so the block's own counter goes down even when the general
      // one has already set the fault.
      if (faults.badRecordBlocks.contains(block)) f.badRecord = take(faults.badRecordBlocks[block]) || f.badRecord;
    }
  }
  // Handle has already counted this request, hence the minus one: the request that raises frames
  // to 1 is passed as 0.
  if (faults.schedule) faults.schedule(frames - 1, cmd, arg, f);
  return f;
}

// True means the frame was consumed, even if nothing was sent. A match skips Handle's address
// test, its frame count and the planned faults.
bool ClassicCorrector::HandleCalibration(const QByteArray& frame) {
  JlrCalibration& c = calibration;
  const bool access = frame.size() == 6 && frame.startsWith(QByteArray("\x80\x03\x02", 3));
  const bool check = frame.size() == 4 && frame.startsWith(QByteArray("\x40\x04\x04", 3));
  if (!access && !check) return false;
  if (access) {
    ++c.accessRequests;
    c.lastCode = shell::Str2ToWord(frame, 3);
    // Each access request decides anew, so a wrong code takes back an earlier grant. The expected
    // code is derived from the first two bytes of parameter slot 70.
    c.granted = !c.refuse && c.lastCode == JlrCalCode(shell::Str2ToWord(paramArea, 70 * 4));
  } else {
    ++c.checkRequests;
  }
  if (c.silent || !output) return true;
  QByteArray reply;
  if (access) {
    reply.append(char(c.granted ? 0 : 1));
  } else {
    reply = QByteArray(4, '\0');
    reply[2] = char(c.granted && !c.withdrawn ? 1 : 0);
  }
  devlink::CloseFrame(reply);
  output(access && c.oneByte ? reply.left(1) : reply);
  return true;
}

void ClassicCorrector::Handle(const QByteArray& frame) {
  if (HandleCalibration(frame)) return;
  const quint8 head = quint8(frame[0]);
  // A frame for another address is dropped before it is counted or uses up a fault.
  if (((head >> 1) & 0x0F) != address) return;
  ++frames;
  if (beforeAnswer) beforeAnswer();
  const quint8 cmd = head & 0xE1;
  const quint8 arg = quint8(frame[1]);
  const ReplyFaults f = TakeFaults(cmd, arg);
  if (f.noReply) return;
  if (f.alarmInstead) {
    SendAlarmSignal(f.alarmSplit, f.gapMs);
    return;
  }
  QByteArray reply;
  if (cmd == 0x80) {
    const QByteArray data = frame.mid(3, quint8(frame[2]));
    // Recorded ahead of the checks, so writes also holds the ones that are refused.
    writes.append({arg, data});
    quint8 status = paramWrites && ParDefByVar(arg) ? WriteVariable(arg, data) : 0;
    if (IsCoef(arg)) {
      // Six bytes are expected: the two that open slot 99, then the four-byte value. This result
      // replaces the status found above.
      status = data.size() == 6 && data.left(2) == paramArea.mid(99 * 4, 2) ? 0 : kWrongNumber;
      if (status == 0) paramArea.replace(arg * 4, 4, data.mid(2, 4));
    }
    // A preset writeStatus changes only the answer; an accepted value has been stored by now.
    reply.append(char(faults.writeStatus ? faults.writeStatus : status));
  } else if (cmd == 0x00 && arg == 19 && !slotData.contains(19)) {
    SendAlarmSignal(f.alarmSplit, f.gapMs);  // the alarm-change check answers with the signal
    return;
  } else {
    // A count byte of 0 asks for 256, which one byte cannot express.
    const int count = quint8(frame[2]) == 0 ? 256 : quint8(frame[2]);
    reply.append('\0');
    reply.append(ReadBody(cmd, arg, count));
    // Altered before Reply closes the frame, so the frame's own sum still matches and only the
    // record is wrong.
    if ((cmd == 0x20 || cmd == 0x21) && f.badRecord)
      reply[1 + 3] = char(reply[1 + 3] ^ 0x01);  // a data byte of the block's first record
  }
  if (f.alarmBefore) SendAlarmSignal(f.alarmSplit, f.gapMs);  // the answer follows at once
  Reply(reply, f);
}

QByteArray ClassicCorrector::ReadBody(quint8 cmd, quint8 arg, int count) const {
  QByteArray body;
  switch (cmd) {
    case 0x00:
      if (IsCoef(arg) && count == 6) {
        body = paramArea.mid(99 * 4, 2) + paramArea.mid(arg * 4, 4);
        break;
      }
      if (paramWrites && ParDefByVar(arg)) {
        body = paramArea.mid(99 * 4, 2);
        // A 64-byte read has its value at offset 2 + 28 = 30; other lengths have it at offset 2.
        if (count == 64) body += QByteArray(28, '\0');
        body += ReadVariable(arg);
        break;
      }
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
  // Brings every answer to exactly count bytes, cutting a long body and filling a short one, or an
  // unknown command's empty one, with zeros.
  body.resize(count, '\0');
  return body;
}

void ClassicCorrector::Reply(QByteArray reply, const ReplyFaults& f) {
  devlink::CloseFrame(reply);
  // Inverting the byte always changes it. This must precede the extra byte, or the inversion would
  // hit that one instead of the check byte.
  if (f.badChecksum) reply.back() = char(~quint8(reply.back()));
  if (f.extraByte) reply.append('\x55');
  Emit(reply, f.split, f.gapMs);
}

// All refusals come before the storing part, so a refused write leaves paramArea and variables_
// unchanged. The data is two bytes that must equal the start of slot 99, then the value.
quint8 ClassicCorrector::WriteVariable(quint8 var, const QByteArray& data) {
  const params::ParDef* d = ParDefByVar(var);
  if (!d || data.size() < 6) return kBadValue;
  if (data.left(2) != paramArea.mid(99 * 4, 2)) return kWrongNumber;
  if (d->type == params::kTypePassword) {
    if (!passwords.contains(d->id) || passwords.value(d->id) != shell::Str4ToDWord(data, 2)) return kBadValue;
    static constexpr int kRoleLevels[] = {1, 1, 1, 2, 2, 3, 4};
    // The table covers ids 48..54: id 51 takes index 3 and gives level 2.
    accessLevel = kRoleLevels[d->id - 48];
    return 0;
  }
  // Rows the program never opens (fixed by the device's own set-up) take the configurator.
  const bool neverOpen = params::AccessLocked(d->id, 4);
  if (neverOpen ? accessLevel < 3 : params::AccessLocked(d->id, accessLevel)) return kNoAccess;
  QByteArray value = data.mid(2, 4);
  // Ids 55..61 set the passwords that ids 48..54 check: writing 58 changes the one for 51.
  if (d->id >= 55 && d->id <= 61) passwords.insert(d->id - 7, shell::Str4ToDWord(data, 2));
  if (d->type == params::kTypeText) {
    // Two leading bytes, four more and 32 of text make 38.
    if (data.size() != 38) return kBadValue;
    value = data.mid(6, 32);
  } else if (d->type == params::kTypeSingle) {
    const float v = shell::Str4ToSingle(data, 2);
    // The negated form also refuses NaN, for which both comparisons are false.
    if (!(v >= d->min && v <= d->max)) return kBadValue;
  } else if (d->type == params::kTypeSmallInt) {
    const int v = qint8(data[2]);
    if (v < d->min || v > d->max) return kBadValue;
  }
  const int at = d->slot * 4;
  // An entry with slot 0 has no place in paramArea and is kept by variable number instead.
  if (d->slot == 0) {
    variables_.insert(var, value);
  } else if (d->type == params::kTypeText) {
    paramArea.replace(at, 32, value);
  } else if (d->byte == 0) {
    paramArea.replace(at, 4, value);
  } else if (d->mask) {
    // byte counts from 1 within the slot: byte 2 of slot 10 is offset 41. Only the masked bits
    // change, and only a value of 1 sets them.
    char& b = paramArea[at + d->byte - 1];
    b = char(value[0] == 1 ? (quint8(b) | d->mask) : (quint8(b) & ~d->mask));
  } else {
    paramArea.replace(at + d->byte - 1, d->byteCount, value.left(d->byteCount));
  }
  return 0;
}

// Follows the same storage cases as WriteVariable. The variable must have a dictionary entry,
// which ReadBody checks first; a masked value reads as 0 or 1 whichever bit it occupies.
QByteArray ClassicCorrector::ReadVariable(quint8 var) const {
  const params::ParDef* d = ParDefByVar(var);
  const int at = d->slot * 4;
  if (d->slot == 0) return variables_.value(var, QByteArray(4, '\0'));
  if (d->type == params::kTypeText) return paramArea.mid(at, 32);
  if (d->byte == 0) return paramArea.mid(at, 4);
  QByteArray v = d->mask ? QByteArray(1, char((quint8(paramArea[at + d->byte - 1]) & d->mask) ? 1 : 0))
                         : paramArea.mid(at + d->byte - 1, d->byteCount);
  return v.leftJustified(4, '\0');
}

// Goes straight to Emit, so the checksum and extra-byte faults of Reply do not touch the signal.
void ClassicCorrector::SendAlarmSignal(const QList<int>& split, int gapMs) {
  Emit(devlink::kSignalAlarmChange, split, gapMs);
}

void ClassicCorrector::Emit(const QByteArray& bytes, const QList<int>& split, int gapMs) {
  if (!output) return;
  const QList<QByteArray> chunks = SplitChunks(bytes, split);
  for (int i = 0; i < chunks.size(); ++i) {
    // Waits only between chunks, and only when a pause callback is set.
    if (i > 0 && pause && gapMs > 0) pause(gapMs);
    output(chunks[i]);
  }
}

}  // namespace sim
