#pragma once
#include <QByteArray>
#include <array>

namespace platform {
class SimulatedParallelPort;
}

namespace sim {

// Misbehaviour of the simulated key on request.
struct I2cKeyOptions {
  int noAckTransfers = 0;  // the first n transfers (START after a STOP .. STOP) get no ACK
  bool invertImage = false;  // bytes leave the key inverted
  int missingChip = -1;    // this chip (0-3) never answers
  int badPage = -1;        // page (chip * 512 + address / 64) whose next writes store a wrong first byte
  int badPageWrites = 0;
};

// The parallel-port memory key at line level: four 24C256 EEPROMs (32 KB each, device
// address 1010 A2 A1 A0 = chip number, 16-bit word address, 64-byte write pages,
// sequential reads) on SCL (data bit 0) and SDA (data bit 1); the key is powered while any
// of data bits 3-7 is set, and losing the supply resets the bus. SDA reads back on status
// bit 7, inverted (0 while the line is high).
class I2cKey {
 public:
  static constexpr int kChipSize = 32768;
  I2cKey();

  std::array<QByteArray, 4> chips;  // contents, 0xFF when erased
  I2cKeyOptions options;

  // A write of the data register.
  void SetData(quint8 reg);
  // The SDA line: the master's level AND the key's.
  bool Sda() const { return masterSda_ && keySda_; }
  quint8 Status() const { return !powered_ || Sda() ? 0x00 : 0x80; }
  // Wires the key to a simulated port.
  void Attach(platform::SimulatedParallelPort& port);

  int PowerUps() const { return powerUps_; }
  int Transfers() const { return transfers_; }
  int PageWrites() const { return pageWrites_; }
  // Bytes of the key's image: chip c at address a.
  QByteArray Image(int chip, int address, int n) const { return chips[chip].mid(address, n); }

 private:
  enum class Mode { Idle, Receive, Send, Ignore };
  void Start();
  void Stop();
  void ByteReceived(quint8 b);
  quint8 NextOut();

  bool powered_ = false, scl_ = false, masterSda_ = true, keySda_ = true;
  Mode mode_ = Mode::Idle;
  int clk_ = 0;  // rising edges of the byte in hand, 9 = acknowledge clock
  quint8 shift_ = 0, out_ = 0;
  int rxBytes_ = 0;  // bytes since the control byte of a write
  bool refuse_ = false, readNext_ = false, inTransfer_ = false, ack_ = false, masterAck_ = false;
  int chip_ = 0, addr_ = 0;
  QByteArray page_;  // data bytes of a page write, committed at STOP
  int powerUps_ = 0, transfers_ = 0, pageWrites_ = 0;
};

}  // namespace sim
