/*
 * Feed gathers bytes in in_ and lets the lead byte choose a parser. A parser that uses or drops
 * bytes returns true, so the loop goes on with the rest; when the last one tried returns false,
 * the bytes wait for more input. An accepted request calls TakeFaults, builds its answer from the
 * page image, the registers or the calibration state, and sends it through Reply or directly
 * through Emit. Registers and access level persist between requests, so a password write opens
 * later writes.
 */
#include "paged_corrector.h"

#include "jlr_rule.h"

#include <QtEndian>
#include <cstring>

#include "classic_corrector.h"
#include "link/crc16.h"
#include "link/frame.h"
#include "params/reg_map.h"

namespace sim {
namespace {

constexpr int kMaxPending = 1024;  // garbage beyond this is dropped
const int kValveCmdRow = params::RegMapRowOfId(111);
const int kValveStateRow = params::RegMapRowOfId(112);

// The casts to quint8 keep bytes from 0x80 up from being sign-extended.
quint16 BE16(const QByteArray& b, int at) {
  return static_cast<quint16>((static_cast<quint8>(b[at]) << 8) | static_cast<quint8>(b[at + 1]));
}

quint32 LE32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

void PutLE32(QByteArray& b, int at, quint32 v) { qToLittleEndian(v, b.data() + at); }

// Bytes of a register's value by its type; this sizes the zeros read from a row that was not set.
int ValueLength(int row) {
  switch (params::RegMapCell(row, params::kRegType)) {
    case params::kRvInt64:
    case params::kRvMilli64:
    case params::kRvValve:
      return 8;
    case params::kRvText32:
      return 32;
    default:
      return 4;
  }
}

// Length of the Modbus frame at the start of the buffer, 0 while it is incomplete.
int ModbusFrameLength(const QByteArray& in) {
  if (in.size() < 2) return 0;
  const quint8 func = static_cast<quint8>(in[1]);
  // Read requests have a fixed length: address, function, start, count and CRC.
  if (func == 3 || func == 4) return in.size() >= 8 ? 8 : 0;
  if (func == 15 || func == 16) {
    if (in.size() < 7) return 0;
    // Seven bytes up to the byte count plus two of CRC, so a byte count of 8 makes a frame of 17.
    const int len = 9 + static_cast<quint8>(in[6]);
    return in.size() >= len ? len : 0;
  }
  // Other functions have no known length, so the shortest start of the buffer with a valid CRC is
  // taken as the frame.
  for (int len = 4; len <= in.size(); ++len)
    if (devlink::EndsWithCrc16(in.left(len))) return len;
  return 0;
}

}  // namespace

PagedCorrector::PagedCorrector() : image_(kPages * kPageData, '\0') {}

QByteArray PagedCorrector::Page(int n) const {
  if (n < 0 || n >= kPages) return {};
  return image_.mid(n * kPageData, kPageData);
}

void PagedCorrector::SetPage(int n, const QByteArray& data) {
  if (n < 0 || n >= kPages) return;
  // Cutting or padding to the exact page size keeps the later pages at their offsets.
  image_.replace(n * kPageData, kPageData, data.left(kPageData).leftJustified(kPageData, '\0'));
}

QByteArray PagedCorrector::BuildIdentPage(const IdentSpec& id) {
  QByteArray p(kPageData, '\0');
  // The name is cut to 42 bytes so that it ends at byte 61, just before the first version word.
  const QByteArray name = id.programName.left(42);
  p.replace(20, name.size(), name);
  qToLittleEndian(id.wPgV0, p.data() + 62);
  qToLittleEndian(id.wPgV1, p.data() + 64);
  qToLittleEndian(id.wPgV2, p.data() + 66);
  PutLE32(p, 76, id.serN);
  PutLE32(p, 80, id.stampSec);
  PutLE32(p, 84, id.serC);
  // The float's bit pattern is copied unchanged and then stored in little-endian order.
  quint32 pmxBits;
  std::memcpy(&pmxBits, &id.pmx, 4);
  PutLE32(p, 92, pmxBits);
  return p;
}

void PagedCorrector::SetIdent(const IdentSpec& id) { SetPage(0, BuildIdentPage(id)); }

QByteArray PagedCorrector::RegisterValue(int row) const {
  return regs_.value(row, QByteArray(ValueLength(row), '\0'));
}

// The value is kept at the length given; a read later cuts or pads it to the registers asked for.
void PagedCorrector::SetRegisterValue(int row, const QByteArray& value) { regs_[row] = value; }

void PagedCorrector::Feed(const QByteArray& bytes) {
  in_ += bytes;
  for (;;) {
    // 'U' is 0x55, so with that address the preamble cannot be told from a frame's first byte and
    // is left in place.
    if (address != 0x55)
      while (!in_.isEmpty() && in_[0] == 'U') in_.remove(0, 1);  // wake-up preamble
    if (in_.isEmpty()) return;
    const quint8 lead = static_cast<quint8>(in_[0]);
    // The order matters: 0x1E could also be a classic head for an address ending in 0xF, and 0x00
    // one for an address ending in 0, so blocks are tried before the classic identification and
    // flag blocks after it.
    const bool handled = lead == 0x1E        ? TryBlockRequest()
                         : (lead & 0x80)      ? TryPageRequest()
                         : TryClassicIdent() ? true
                         : lead == 0x00       ? TryFlagBlock()
                                              : TryModbus();
    if (!handled) {
      if (in_.size() > kMaxPending) in_.clear();
      return;
    }
  }
}

bool PagedCorrector::TryPageRequest() {
  if (in_.size() < 4) return false;
  const QByteArray req = in_.left(4);
  if (!devlink::EndsWithCrc16Inv(req)) {
    in_.remove(0, 1);  // not a request: resynchronise
    return true;
  }
  in_.remove(0, 4);
  // Bit 15 marks the request and the rest is the page number, high byte first: 0x80 0x05 asks for
  // page 5.
  const int n = BE16(req, 0) & 0x7FFF;
  pageRequests << n;
  const PagedReplyFaults f = TakeFaults(PagedRequest::Page);
  if (f.silence) return true;
  if (n >= kPages || absentPages.contains(n))
    Reply(req, f);  // the short answer: the two address bytes and their complemented CRC
  else
    Reply(PageAnswer(n), f);
  return true;
}

// Overwrites the first four bytes of a copy with the page number and its complement, 05 00 FA FF
// for page 5, before the CRC is added. n must be a valid page, as Page() returns nothing for
// others.
QByteArray PagedCorrector::HeaderedPage(int n) const {
  QByteArray data = Page(n);
  qToLittleEndian(quint16(n), data.data());
  qToLittleEndian(quint16(~n), data.data() + 2);
  return devlink::AddCrc16Inv(data);
}

QByteArray PagedCorrector::PageAnswer(int n) const {
  // An empty page is sent as plain 0xFF bytes without a computed CRC.
  if (emptyPages.contains(n)) return QByteArray(528, '\xFF');
  return pageHeaders ? HeaderedPage(n) : devlink::AddCrc16Inv(Page(n));
}

bool PagedCorrector::TryBlockRequest() {
  static const QByteArray kDirect = devlink::AddCrc16(QByteArray::fromHex("1EE19669"));
  static const QByteArray kBlock = QByteArray::fromHex("1EE16996");
  if (in_.startsWith(kDirect)) {
    in_.remove(0, kDirect.size());
    const PagedReplyFaults f = TakeFaults(PagedRequest::DirectAccess);
    // The request is already consumed, so a key without direct access stays silent instead of
    // trying it again.
    if (f.silence || !directAccess) return true;
    QByteArray answer(34, '\0');
    answer.replace(10, 2, QByteArray::fromHex("1EE1"));
    Reply(devlink::AddCrc16(answer), f);
    return true;
  }
  if (in_.size() < 12) {
    // The rest of a request may follow; anything else is dropped.
    if (kBlock.startsWith(in_.left(4)) || kDirect.startsWith(in_.left(6))) return false;
    in_.remove(0, 1);
    return true;
  }
  const QByteArray req = in_.left(12);
  if (!req.startsWith(kBlock) || !devlink::EndsWithCrc16(req)) {
    in_.remove(0, 1);
    return true;
  }
  in_.remove(0, 12);
  // Page number and count are little-endian here, unlike in the single page request.
  const int first = qFromLittleEndian<quint16>(req.constData() + 4);
  const int count = qFromLittleEndian<quint16>(req.constData() + 6);
  blockRequests << qMakePair(first, count);
  PagedReplyFaults f = TakeFaults(PagedRequest::Block);
  if (f.silence) return true;
  // A value set for this one answer wins over the standing fault; a negative one means not set.
  f.damageAt = f.damageAt >= 0 ? f.damageAt : faults.blockDamageAt;
  f.cutAfter = f.cutAfter >= 0 ? f.cutAfter : faults.blockCutAfter;
  // The cut counts whole entries: a request for 20 pages with a cut of 7 gets the first 7.
  const int entries = f.cutAfter >= 0 ? qMin(count, f.cutAfter) : count;
  QByteArray stream;
  for (int i = 0; i < entries; ++i) {
    const int n = first + i;
    QByteArray entry;
    // A page that does not exist still gets a short entry with its number, so the stream goes on
    // to the next page.
    if (n >= kPages || absentPages.contains(n)) {
      QByteArray two(2, '\0');
      qToLittleEndian(quint16(n), two.data());
      entry = devlink::AddCrc16Inv(two);
    } else {
      entry = emptyPages.contains(n) ? QByteArray(528, '\xFF') : HeaderedPage(n);
    }
    // damageAt is an index within this answer, not a page number; changing the last byte spoils
    // that entry alone.
    if (i == f.damageAt) entry[entry.size() - 1] = static_cast<char>(entry[entry.size() - 1] ^ 0x5A);
    stream += entry;
  }
  // Sent without Reply, so the badCrc faults neither spoil a block stream nor get used up by it.
  Emit(stream, f);
  return true;
}

bool PagedCorrector::TryFlagBlock() {
  if (in_.size() < 4) return false;
  if (static_cast<quint8>(in_[1]) != 0x11 || !devlink::EndsWithCrc16Inv(in_.left(4))) {
    in_.remove(0, 1);  // not a request: resynchronise
    return true;
  }
  in_.remove(0, 4);
  ++calibration.flagBlocks;
  const PagedReplyFaults f = TakeFaults(PagedRequest::FlagBlock);
  if (f.silence) return true;
  QByteArray block(256, '\0');
  // Byte 32 reports the access: 1 after a correct challenge answer unless it has been withdrawn.
  block[32] = static_cast<char>(calibration.granted && !calibration.withdrawn ? 1 : 0);
  QByteArray answer = devlink::AddCrc16Inv(block);
  // Changed after the CRC was added, so the two no longer match.
  if (calibration.damagedBlock) answer[0] = static_cast<char>(answer[0] ^ 0x01);
  Emit(answer, f);
  return true;
}

// Returns false for frames outside the calibration exchange, which AnswerModbus then handles as
// usual.
bool PagedCorrector::AnswerCalibration(const QByteArray& frame, const PagedReplyFaults& f) {
  const quint8 func = static_cast<quint8>(frame[1]);
  const quint16 start = BE16(frame, 2), count = BE16(frame, 4);
  if (func == 4 && start == 0x0020 && count == 0x20) {
    ++calibration.challenges;
    QByteArray data(64, '\0');
    PutLE32(data, 0, calibration.challenge1);
    PutLE32(data, 4, calibration.challenge2);
    Reply(devlink::AddCrc16(QByteArray(1, static_cast<char>(address)) + "\x04" + char(64) + data), f);
    return true;
  }
  if (func == 15 && start == 0x0300 && count == 0x10 && frame.size() == 11) {
    ++calibration.answers;
    // Just the second challenge word counts. For 0x00010002 the expected answer is 0x3C3F, sent as
    // 3F 3C; a wrong answer also ends an earlier grant.
    calibration.granted = qFromLittleEndian<quint16>(frame.constData() + 7) == JlrChallengeAnswer(calibration.challenge2);
    Reply(calibration.granted ? devlink::AddCrc16(frame.left(6)) : Exception(func, 0x15), f);
    return true;
  }
  return false;
}


bool PagedCorrector::TryClassicIdent() {
  static constexpr quint8 kIdentLen = 32;
  const quint8 head = static_cast<quint8>(in_[0]);
  // Bits 1 to 4 of the head carry the low four address bits, so address 3 gives 0x06. On a
  // mismatch the bytes stay for the next parser.
  if ((head & 0xE1) != 0x00 || ((head >> 1) & 0x0F) != (address & 0x0F) || in_.size() < 4) return false;
  const QByteArray frame = in_.left(4);
  if (frame[1] != 0 || static_cast<quint8>(frame[2]) != kIdentLen || !devlink::FrameSumOk(frame)) return false;
  in_.remove(0, 4);
  ++classicIdentReads;
  // Counted as a page request, so noReply can silence it too.
  const PagedReplyFaults f = TakeFaults(PagedRequest::Page);
  if (f.silence) return true;
  QByteArray reply(1, '\0');
  reply += classicIdent.leftJustified(kIdentLen, ' ', true);
  devlink::CloseFrame(reply);
  Emit(reply, f);
  return true;
}

bool PagedCorrector::TryModbus() {
  const int len = ModbusFrameLength(in_);
  if (len == 0) return false;
  const QByteArray frame = in_.left(len);
  in_.remove(0, len);
  if (!devlink::EndsWithCrc16(frame)) {
    in_.clear();  // a broken frame: wait for the line to be quiet, as a device does
    return true;
  }
  // Frames for another address are consumed without an answer and use up no faults.
  if (static_cast<quint8>(frame[0]) != address) return true;
  ++modbusFrames;
  const PagedReplyFaults f = TakeFaults(PagedRequest::Modbus);
  if (f.silence) return true;
  AnswerModbus(frame, f);
  return true;
}

QByteArray PagedCorrector::Exception(quint8 func, quint8 code) const {
  QByteArray r;
  r.append(static_cast<char>(address));
  // The function's top bit marks an exception: function 3 comes back as 0x83.
  r.append(static_cast<char>(func | 0x80));
  r.append(static_cast<char>(code));
  return devlink::AddCrc16(r);
}

void PagedCorrector::AnswerModbus(const QByteArray& frame, const PagedReplyFaults& f) {
  const auto answer = [this, &f](const QByteArray& bytes) { Reply(bytes, f); };
  const quint8 func = static_cast<quint8>(frame[1]);
  // A requested exception serves one frame and comes before every other check.
  if (faults.exception > 0) {
    const quint8 code = static_cast<quint8>(faults.exception);
    faults.exception = 0;
    answer(Exception(func, code));
    return;
  }
  // Must come before the general handling of functions 4 and 15, which would pass these frames to
  // the telemetry.
  if (AnswerCalibration(frame, f)) return;
  if (func == 4 || func == 15) {
    // The telemetry gets the frame without its address byte and two CRC bytes.
    const QByteArray pdu = telemetry.Answer(frame.mid(1, frame.size() - 3));
    answer(pdu.isEmpty() ? Exception(func, 0x01) : devlink::AddCrc16(QByteArray(1, char(address)) + pdu));
    return;
  }
  if (func != 3 && func != 16) {
    answer(Exception(func, 0x01));
    return;
  }
  const quint16 start = BE16(frame, 2), count = BE16(frame, 4);
  const int row = params::RegMapRowOfAddr(start);
  if (row == 0) {
    answer(Exception(func, 0x02));
    return;
  }
  // The first two registers hold corNum, so a smaller count has no room for it.
  if (count < 2 || count > 125) {
    answer(Exception(func, 0x03));
    return;
  }
  if (func == 3) {
    QByteArray data(4, '\0');
    PutLE32(data, 0, corNum);
    data += row == kValveStateRow ? telemetry.ValveStateValue() : RegisterValue(row);
    // With a count of 4 the answer has 8 bytes, four of corNum and four of the value; longer
    // values are cut and shorter ones padded with zeros.
    data = data.left(2 * count).leftJustified(2 * count, '\0');
    QByteArray r;
    r.append(static_cast<char>(address));
    r.append('\x03');
    r.append(static_cast<char>(2 * count));
    answer(devlink::AddCrc16(r + data));
    return;
  }
  const int byteCount = static_cast<quint8>(frame[6]);
  if (byteCount != 2 * count) {
    answer(Exception(func, 0x03));
    return;
  }
  const QByteArray data = frame.mid(7, byteCount);
  // A write must repeat corNum ahead of its value, or it is refused before passwords and access
  // are looked at.
  if (LE32(data, 0) != corNum) {
    answer(Exception(func, 0x17));
    return;
  }
  const QByteArray value = data.mid(4);
  // Password entries change the access level and are not stored in regs_; a row without a
  // configured password is refused.
  if (params::IsPasswordEntryRow(row)) {
    if (!passwords.contains(row) || value.size() < 4 || LE32(value, 0) != passwords.value(row)) {
      answer(Exception(func, 0x15));
      return;
    }
    // The new level replaces the old one, so a later entry can also lower it.
    accessLevel = row <= 78 ? 1 : row == 79 ? 3 : 4;
  } else if (writeNeedsAccess && accessLevel == 0) {
    answer(Exception(func, 0x15));
    return;
  } else if (acceptWrite && !acceptWrite(row, value)) {
    answer(Exception(func, 0x03));
    return;
  } else {
    regs_[row] = value;
    if (row == kValveCmdRow) telemetry.ValveCommand(value);
  }
  // A successful write is confirmed with its own address, function, start and count.
  answer(devlink::AddCrc16(frame.left(6)));
}

// Must run once per accepted request, because it uses up noReply and advances the request number.
PagedReplyFaults PagedCorrector::TakeFaults(PagedRequest kind) {
  PagedReplyFaults f;
  // faults.silent leaves Modbus working while the other kinds of request get no answer.
  f.silence = kind != PagedRequest::Modbus && faults.silent;
  const bool counted = kind == PagedRequest::Page || kind == PagedRequest::Modbus ||
                       kind == PagedRequest::FlagBlock;  // noReply counts these
  if (!f.silence && counted && faults.noReply > 0) {
    --faults.noReply;
    f.silence = true;
  }
  // The schedule comes last, after the standing faults, and sees the request number before it is
  // advanced.
  if (faults.schedule) faults.schedule(requests, kind, f);
  ++requests;
  return f;
}

void PagedCorrector::Reply(QByteArray bytes, const PagedReplyFaults& f) {
  bool bad = f.badCrc;
  // A bad CRC asked for by this answer's own faults leaves the standing count untouched.
  if (!bad && faults.badCrc > 0) {
    --faults.badCrc;
    bad = true;
  }
  if (bad) bytes[bytes.size() - 1] = static_cast<char>(bytes[bytes.size() - 1] ^ 0x5A);
  Emit(bytes, f);
}

void PagedCorrector::Emit(const QByteArray& bytes, const PagedReplyFaults& f) {
  if (!output) return;
  const QList<QByteArray> chunks = SplitChunks(bytes, f.split);
  for (int i = 0; i < chunks.size(); ++i) {
    // The gap falls between chunks, so the first one leaves without delay.
    if (i > 0 && pause && f.gapMs > 0) pause(f.gapMs);
    output(chunks[i]);
  }
}

}  // namespace sim
