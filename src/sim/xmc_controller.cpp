/*
 * Answers a byte stream as a bus slave that understands two framings. Feed buffers the bytes and
 * TakeFrame tells the framings apart by the first byte: the slave address starts a Modbus frame, a
 * set top bit a four-byte page request. Answer and its helpers serve registers and archive
 * records, AnswerPage the alarm pages, from tables that the Set methods fill. Whatever they
 * produce, exceptions included, passes through Reply, where the line faults are applied.
 */
#include "xmc_controller.h"

#include "link/crc16.h"
#include "shell/byte_conv.h"

namespace sim {
namespace {

constexpr int kFirstAlarmPage = 2152;
constexpr int kAlarmPages = 128;
constexpr int kPageSize = 528;
constexpr int kMaxReadRegs = 125;

// Function-3 blocks that lead with the serial number, and the writable ones with their sizes.
constexpr quint16 kSerialBlocks[] = {0x0000, 0x0020, 0x0200, 0x0210, 0x0220, 0x0230, 0x0240, 0x0250, 0x0260, 0x0270};
struct Writable {
  quint16 reg;
  quint16 regs;
};
constexpr Writable kWritable[] = {{0x0730, 4}, {0x0020, 18}, {0x0200, 4}, {0x0220, 4}, {0x0230, 4},
                                  {0x0240, 4}, {0x0250, 4},  {0x0260, 4}, {0x0270, 4}};

quint16 BE16(const QByteArray& b, int at) { return quint16((quint8(b[at]) << 8) | quint8(b[at + 1])); }

// The length of the Modbus frame that starts the buffer; 0 while it cannot be known yet.
int ModbusLength(const QByteArray& in) {
  if (in.size() < 2) return 0;
  // Function 16 tells its own size: nine fixed bytes plus the byte count at offset 6, so four
  // registers make 17. Unknown functions are taken as 8 bytes.
  switch (quint8(in[1])) {
    case 0x10: return in.size() < 7 ? 0 : 9 + quint8(in[6]);
    case 0x42: return 10;
    default: return 8;
  }
}

}  // namespace

XmcController::XmcController() : holding_(2 * kRegisters, '\0'), input_(2 * kRegisters, '\0') { SetSerial(1); }

void XmcController::SetSerial(quint32 serial) {
  serial_ = serial;
  for (quint16 reg : kSerialBlocks) SetHolding(reg, shell::DWordToStr4(serial));
  SetHolding(0x0002, shell::DWordToStr4(serial));
}

void XmcController::SetHolding(quint16 reg, const QByteArray& bytes) {
  // Clipped to the end of the register space, since replace would otherwise lengthen holding_:
  // eight bytes written at 0x0FFF keep only two.
  holding_.replace(2 * reg, qMin(bytes.size(), holding_.size() - 2 * reg), bytes.left(holding_.size() - 2 * reg));
}

QByteArray XmcController::Holding(quint16 reg, int count) const { return holding_.mid(2 * reg, 2 * count); }

void XmcController::SetInput(quint16 reg, const QByteArray& bytes) {
  input_.replace(2 * reg, qMin(bytes.size(), input_.size() - 2 * reg), bytes.left(input_.size() - 2 * reg));
}

QByteArray XmcController::Input(quint16 reg, int count) const { return input_.mid(2 * reg, 2 * count); }

void XmcController::SetHoldingValue(quint16 reg, const QByteArray& value) {
  SetHolding(reg, shell::DWordToStr4(serial_) + value);
}

int XmcController::RecordSize(int kind) { return kind == 0 || kind == 2 ? 64 : kind == 1 ? 32 : 0; }
int XmcController::RecordCount(int kind) { return kind == 0 ? 16384 : kind == 1 || kind == 2 ? 1024 : 0; }

void XmcController::SetRecord(int kind, int n, const QByteArray& body) {
  const int size = RecordSize(kind);
  // Record counts stay below 0x10000, so keys of different kinds cannot meet. The body is cut or
  // zero-padded to leave two bytes for the CRC: 62 bytes for kind 0.
  records_[kind * 0x10000 + n] = devlink::InsCrc16(body.left(size - 2).leftJustified(size - 2, '\0'));
}

QByteArray XmcController::Record(int kind, int n) const {
  return records_.value(kind * 0x10000 + n, QByteArray(RecordSize(kind), '\xFF'));
}

QByteArray XmcController::BuildAlarmPage(const XmcAlarmDay& day) {
  // The sizes must add up to the fixed page: 508 and 2 bytes here and 2 for the inner CRC make
  // 512; 12 in front, 2 for the serial and 2 for the outer CRC give 528.
  QByteArray block(508, '\0');
  block.replace(2, 4, shell::DWordToStr4(day.dayStamp));
  block.replace(6, 496, day.sensors.left(496).leftJustified(496, '\0'));
  block.replace(502, 4, shell::DWordToStr4(day.alarmBits));
  block.replace(506, 2, shell::WordToStr2(day.alarmHalfSecs));
  block.append(2, '\0');  // the two bytes not shown
  QByteArray field = devlink::InsCrc16(block);
  // Spoils the inner CRC before the outer one is computed, so the page as a whole still passes its
  // check.
  if (day.damageDayCrc) field[0] = char(field[0] ^ 0x5A);
  QByteArray data(12, '\0');
  data.replace(4, 4, shell::DWordToStr4(day.pageStamp));
  data += field;
  data += shell::WordToStr2(day.serial);
  return devlink::AddCrc16Inv(data);
}

void XmcController::SetAlarmPage(int n, const XmcAlarmDay& day) { pages_[n] = BuildAlarmPage(day); }

QByteArray XmcController::AlarmPage(int n) const {
  return pages_.value(n, devlink::AddCrc16Inv(QByteArray(kPageSize - 2, '\0')));
}

void XmcController::Feed(const QByteArray& bytes) {
  in_ += bytes;
  while (!in_.isEmpty() && TakeFrame()) {
  }
}

// Takes the frame at the head of the buffer, or skips a byte that starts none; false while a
// frame is still incomplete.
bool XmcController::TakeFrame() {
  const quint8 head = quint8(in_[0]);
  if (head == address) {
    const int length = ModbusLength(in_);
    if (length == 0 || in_.size() < length) return false;
    const QByteArray frame = in_.left(length);
    // Only one byte is dropped: the head may be noise that happens to equal the address, with the
    // real frame starting inside these bytes.
    if (!devlink::EndsWithCrc16(frame)) {
      in_.remove(0, 1);
      return true;
    }
    in_.remove(0, length);
    requests << frame;
    Answer(frame);
    return true;
  }
  if (head & 0x80) {
    if (in_.size() < 4) return false;
    const QByteArray frame = in_.left(4);
    if (!devlink::EndsWithCrc16Inv(frame)) {
      in_.remove(0, 1);
      return true;
    }
    in_.remove(0, 4);
    requests << frame;
    AnswerPage(frame);
    return true;
  }
  in_.remove(0, 1);
  return true;
}

void XmcController::Answer(const QByteArray& frame) {
  const quint8 func = quint8(frame[1]);
  if (faults.exception != 0 && func != 0x42) {
    const quint8 code = quint8(faults.exception);
    // With exceptionCount at 3, three requests get the code, then exception clears itself and
    // normal answers resume.
    if (--faults.exceptionCount <= 0) faults.exception = 0;
    Reply(Exception(func, code));
    return;
  }
  switch (func) {
    case 0x03: AnswerRead(frame, holding_); break;
    case 0x04: AnswerRead(frame, input_); break;
    case 0x10: AnswerWrite(frame); break;
    case 0x42: AnswerRecord(frame); break;
    default: Reply(Exception(func, 0x01)); break;
  }
}

void XmcController::AnswerRead(const QByteArray& frame, const QByteArray& space) {
  const quint16 first = BE16(frame, 2), count = BE16(frame, 4);
  const quint8 func = quint8(frame[1]);
  // The count is judged before the range, so a bad count gives 3 even past the end. The sum is an
  // int and cannot wrap: two registers at 0x0FFE fit, three do not.
  if (count < 1 || count > kMaxReadRegs) return Reply(Exception(func, 0x03));
  if (first + count > kRegisters) return Reply(Exception(func, 0x02));
  QByteArray r;
  r.append(char(address));
  r.append(char(func));
  r.append(char(2 * count));
  r += space.mid(2 * first, 2 * count);
  Reply(devlink::AddCrc16(r));
}

// The checks run in the order register, size, serial number, password, and the first to fail picks
// the exception code. A write must start at a listed block and cover it whole: 18 registers, 36
// bytes, at 0x0020.
void XmcController::AnswerWrite(const QByteArray& frame) {
  const quint16 first = BE16(frame, 2), count = BE16(frame, 4);
  const int byteCount = quint8(frame[6]);
  const Writable* block = nullptr;
  for (const Writable& w : kWritable)
    if (w.reg == first) block = &w;
  if (!block) return Reply(Exception(0x10, 0x02));
  if (count != block->regs || byteCount != 2 * count) return Reply(Exception(0x10, 0x03));
  const QByteArray data = frame.mid(7, byteCount);
  if (shell::Str4ToDWord(data) != serial_) return Reply(Exception(0x10, 0x17));
  // A password write is compared but not stored, so it does not show up in the registers.
  if (first == kPasswordRegister) {
    if (password != 0 && shell::Str4ToDWord(data, 4) != password) return Reply(Exception(0x10, 0x15));
  } else {
    SetHolding(first, data);
  }
  Reply(devlink::AddCrc16(frame.left(6)));
}

void XmcController::AnswerRecord(const QByteArray& frame) {
  const int kind = quint8(frame[2]);
  const quint32 n = shell::Str4ToDWord(frame, 4);
  if (kind > 3) return Reply(Exception(0x42, 0x02));
  const int size = kind == 1 ? 32 : 64;
  QByteArray record;
  // Kind 3 reads as erased for any number. For the others n is compared unsigned before the cast
  // to int, so huge numbers are refused.
  if (kind == 3)
    record = QByteArray(size, '\xFF');
  else if (n >= quint32(RecordCount(kind)))
    return Reply(Exception(0x42, 0x02));
  else
    record = Record(kind, int(n));
  // Goes by the number alone, whatever the kind. The outer CRC is computed afterwards, so the
  // reply's own check stays sound.
  if (damagedRecords.contains(int(n))) record[0] = char(record[0] ^ 0x5A);
  Reply(devlink::AddCrc16(frame.left(4) + record));
}

void XmcController::AnswerPage(const QByteArray& frame) {
  // The top bit marks a page request and is not part of the number: 88 6B asks for page 2155, so n
  // is 3.
  const int page = BE16(frame, 0) & 0x7FFF;
  const int n = page - kFirstAlarmPage;
  if (n < 0 || n >= kAlarmPages || shortPages.contains(n))
    Reply(frame);
  else if (emptyPages.contains(n))
    Reply(QByteArray(kPageSize, '\xFF'));
  else
    Reply(AlarmPage(n));
}

QByteArray XmcController::Exception(quint8 func, quint8 code) const {
  QByteArray r;
  r.append(char(address));
  r.append(char(func | 0x80));
  r.append(char(code));
  return devlink::AddCrc16(r);
}

// The order of steps decides the result: wrongAddress renews the CRC, so badCrc has to come after
// it to leave a wrong one. A suppressed reply returns early and uses up none of the later
// counters.
void XmcController::Reply(QByteArray bytes) {
  if (faults.silent) return;
  if (faults.noReply > 0) {
    --faults.noReply;
    return;
  }
  if (faults.wrongAddress > 0) {
    --faults.wrongAddress;
    bytes[0] = char(address + 1);
    bytes = devlink::AddCrc16(bytes.left(bytes.size() - 2));
  }
  if (faults.badCrc > 0) {  // a byte spoilt on the line: the CRC no longer fits
    --faults.badCrc;
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x5A);
  }
  if (faults.extraByte > 0) {
    --faults.extraByte;
    bytes.append('\0');
  }
  if (faults.shortReply > 0) {
    --faults.shortReply;
    bytes.chop(1);
  }
  if (!output) return;
  if (faults.split > 0 && bytes.size() > 1) {
    --faults.split;
    output(bytes.left(bytes.size() / 2));
    output(bytes.mid(bytes.size() / 2));
    return;
  }
  output(bytes);
}

}  // namespace sim
