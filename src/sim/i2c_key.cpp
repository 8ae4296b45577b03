/*
 * Each write of the data register reaches SetData, which compares the two line levels with the
 * previous ones and turns the change into a START, a STOP or a clock edge. Received bits are
 * sampled on rising edges and the key's own output changes on falling ones. ByteReceived
 * interprets complete bytes, NextOut supplies bytes to send, and a page write reaches the chips at
 * Stop.
 */
#include "i2c_key.h"

#include "platform/port_io.h"

namespace sim {

I2cKey::I2cKey() {
  for (auto& c : chips) c = QByteArray(kChipSize, char(0xFF));
}

void I2cKey::Attach(platform::SimulatedParallelPort& port) {
  port.onData = [this](quint8 reg) { SetData(reg); };
  port.status = [this] { return Status(); };
}

void I2cKey::SetData(quint8 reg) {
  const bool powered = (reg & 0xF8) != 0;
  if (!powered) {
    powered_ = false;
    mode_ = Mode::Idle;
    inTransfer_ = false;
    keySda_ = true;
    page_.clear();
    scl_ = masterSda_ = false;
    return;
  }
  // The first powered write just takes over the levels, so power-up is not mistaken for a START or
  // a clock edge.
  if (!powered_) {
    powered_ = true;
    ++powerUps_;
    scl_ = reg & 0x01;
    masterSda_ = reg & 0x02;
    return;
  }
  const bool scl = reg & 0x01, sda = reg & 0x02;
  const bool prevScl = scl_, prevSda = masterSda_;
  scl_ = scl;
  masterSda_ = sda;
  // While the clock stays high, falling data is a START and rising data a STOP.
  if (prevScl && scl) {
    if (prevSda && !sda) Start();
    else if (!prevSda && sda) Stop();
    return;
  }
  if (!prevScl && scl) {  // rising edge: sample
    ++clk_;
    if (mode_ == Mode::Receive && clk_ <= 8) shift_ = quint8((shift_ << 1) | (Sda() ? 1 : 0));
    if (mode_ == Mode::Send && clk_ == 9) masterAck_ = !Sda();
    return;
  }
  if (prevScl && !scl) {  // falling edge: the key changes its output
    if (mode_ == Mode::Receive) {
      // The eighth falling edge completes the byte; the acknowledge level then holds until the
      // ninth.
      if (clk_ == 8) {
        ByteReceived(shift_);
        keySda_ = !ack_;
      } else if (clk_ >= 9) {
        keySda_ = true;
        clk_ = 0;
        shift_ = 0;
        if (readNext_) {  // read command acknowledged: send
          readNext_ = false;
          mode_ = Mode::Send;
          out_ = NextOut();
          keySda_ = out_ & 0x80;
        }
      }
    } else if (mode_ == Mode::Send) {
      if (clk_ < 8) {
        // The top bit is already out, so after the first clock bit 6 follows.
        keySda_ = (out_ >> (7 - clk_)) & 1;
      } else if (clk_ == 8) {
        keySda_ = true;
      } else {
        clk_ = 0;
        if (masterAck_) {
          out_ = NextOut();
          keySda_ = out_ & 0x80;
        } else {
          mode_ = Mode::Ignore;
          keySda_ = true;
        }
      }
    } else {
      keySda_ = true;
    }
  }
}

void I2cKey::Start() {
  // A repeated START stays in the same transfer and keeps addr_, which lets a read follow an
  // address write.
  if (!inTransfer_) {
    inTransfer_ = true;
    ++transfers_;
    refuse_ = options.noAckTransfers > 0;
    if (refuse_) --options.noAckTransfers;
  }
  page_.clear();
  mode_ = Mode::Receive;
  clk_ = 0;
  shift_ = 0;
  readNext_ = false;
  rxBytes_ = -1;  // the control byte comes first
  keySda_ = true;
}

void I2cKey::Stop() {
  if (!page_.isEmpty()) {
    const int pageBase = addr_ & ~63;
    if (chip_ * 512 + pageBase / 64 == options.badPage && options.badPageWrites > 0) {
      --options.badPageWrites;
      page_[0] = char(page_[0] ^ 0x5A);
    }
    int a = addr_;
    // The address wraps inside the page: three bytes from 190 land at 190, 191 and 128, leaving
    // addr_ at 129.
    for (char b : page_) {
      chips[chip_][a] = b;
      a = pageBase + ((a + 1) & 63);
    }
    addr_ = a;
    ++pageWrites_;
    page_.clear();
  }
  inTransfer_ = false;
  mode_ = Mode::Idle;
  keySda_ = true;
}

void I2cKey::ByteReceived(quint8 b) {
  ack_ = false;
  readNext_ = false;
  if (refuse_) return;
  if (rxBytes_ < 0) {  // control byte
    // 0xA5, for example, selects chip 2 for reading.
    if ((b & 0xF0) != 0xA0 || ((b >> 1) & 7) > 3 || ((b >> 1) & 7) == options.missingChip) {
      mode_ = Mode::Ignore;
      return;
    }
    chip_ = (b >> 1) & 3;
    ack_ = true;
    rxBytes_ = 0;
    readNext_ = b & 1;  // the read starts after this acknowledge
    return;
  }
  ack_ = true;
  // The top address bit is dropped: 0x81, 0x23 gives 0x0123.
  if (rxBytes_ == 0) addr_ = (b << 8) & 0x7F00;
  else if (rxBytes_ == 1) addr_ |= b;
  else if (page_.size() < 64) page_.append(char(b));
  ++rxBytes_;
}

quint8 I2cKey::NextOut() {
  const quint8 b = quint8(chips[chip_][addr_]);
  addr_ = (addr_ + 1) % kChipSize;
  return options.invertImage ? quint8(~b) : b;
}

}  // namespace sim
