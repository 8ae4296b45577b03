/*
 * Plays a memory key that answers checksummed requests. Feed cuts the byte stream into frames and
 * Handle applies requested faults, then starts a test or erase, returns a memory block, or answers
 * a short read. A started job advances as its status is polled, not with time.
 */
#include "drn_key.h"

#include "shell/byte_conv.h"

namespace sim {

DrnKey::DrnKey() : version(QByteArray("DRN-1-16 v3.2").leftJustified(32, ' ')), states(16, char(0)), zones(16) {
  for (QByteArray& z : zones) z = QByteArray(512 * 256, char(0xFF));
}

QByteArray DrnKey::Block(int zone, int block) const {
  QByteArray b;
  // A 256-byte block is spread over four 32768-byte chips, 64 bytes in each: block 1 takes offsets
  // 64, 32832, 65600 and 98368.
  for (int chip = 0; chip < 4; ++chip) b += zones[zone].mid(chip * 32768 + block * 64, 64);
  return b;
}

void DrnKey::Feed(const QByteArray& bytes) {
  in_.append(bytes);
  while (in_.size() >= 4) {
    const bool write = quint8(in_[0]) & 0x80;
    // A write carries its data length in the third byte, so 2 data bytes make a 6-byte frame; a
    // read is always 4.
    const int len = write ? 4 + quint8(in_[2]) : 4;
    if (in_.size() < len) return;
    const QByteArray frame = in_.left(len);
    in_.remove(0, len);
    if (quint8(frame[len - 1]) != shell::CheckSumNot(frame.left(len - 1))) {
      // Frames have no start mark to search for, so a bad checksum discards everything buffered,
      // including later frames.
      in_.clear();
      return;
    }
    Handle(frame);
  }
}

void DrnKey::Answer(quint8 head, const QByteArray& payload) {
  QByteArray a = char(head) + payload;
  a.append(char(shell::CheckSumNot(a)));
  if (output) output(a);
}

void DrnKey::Handle(const QByteArray& frame) {
  ++requests;
  // Faults come first, so a spoiled request is counted but starts no job and advances no progress.
  if (faults.noReply > 0) {
    --faults.noReply;
    return;
  }
  if (faults.errorAnswers > 0) {
    --faults.errorAnswers;
    QByteArray e;
    e.append(char(0xEE)).append(char(faults.errorBits));
    e.append(char(shell::CheckSumNot(e)));
    if (output) output(e);
    return;
  }
  const quint8 cmd = quint8(frame[0]), arg = quint8(frame[1]), count = quint8(frame[2]);
  if (cmd & 0x80) {
    if (cmd == 0x80 && arg == 0x01) {
      ++tests;
      busy_ = 0x08;
    } else if (cmd == 0x80 && arg == 0x03) {
      ++erases;
      busy_ = 0x10;
    }
    progress_ = 0;
    Answer(0xDD, QByteArray(1, char(0)));
    return;
  }
  if (cmd >= 0x20) {
    ++blockRequests;
    // A 13-bit block number: 0x23 0x05 gives 773, which is zone 1, block 261.
    const int n = ((cmd & 0x1F) << 8) | arg;
    QByteArray p = Block(n / 512, n % 512);
    p.append(QByteArray(4, char(0x5A)));
    quint32 sum = 0;
    for (int i = 0; i < 260; i += 2) sum += quint16(~shell::Str2ToWord(p, i));
    p.append(shell::DWordToStr4(~sum));
    // Alters the inner sum before the outer checksum is made, so the frame itself still passes and
    // just the block check fails.
    if (faults.badBlockSum > 0) {
      --faults.badBlockSum;
      p[261] = char(p[261] ^ 0x01);
    }
    QByteArray a = char(0xCC) + p;
    a.append(char(shell::CheckSumNot(a)));
    if (faults.shortBlock > 0) {
      --faults.shortBlock;
      a.chop(1);
    }
    if (output) output(a);
    return;
  }
  switch (arg) {
    case 0x00: Answer(0xCC, version.left(count).leftJustified(count, ' ')); break;
    case 0x03: Answer(0xCC, states.left(count).leftJustified(count, '\0')); break;
    case 0x01: {
      QByteArray p(4, 0);
      if (busy_) {
        // With a step of 40 the polls report 40, 80, 100. An erase takes effect on the poll that
        // reaches 100, which already reports the key as idle.
        progress_ = qMin(100, progress_ + progressStep);
        if (progress_ >= 100) {
          if (busy_ == 0x10) {
            states.fill(char(0xA0));
            for (QByteArray& z : zones) z.fill(char(0xFF));
          }
          busy_ = 0;
        }
      }
      p[0] = char(busy_);
      p[1] = char((faults.lowSupply ? 0x40 : 0) | (faults.fault ? 0x08 : 0));
      p[2] = char(progress_);
      Answer(0xCC, p.left(count));
      break;
    }
    default: break;
  }
}

}  // namespace sim
