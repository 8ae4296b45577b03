#pragma once
#include <QByteArray>

namespace sim {

// The telemetry module's own registers behind the paged simulator's Modbus slave: input
// registers 0x0300..0x044F (function 4) as a byte image sent as stored, and the coil
// commands (function 15) at 0x0300 (32 coils: volumes cleared), 0x0400 (32 coils: state
// registers cleared) and 0x0500 (1 coil: pressure zero). Other ranges get exception 2.
class TelemetryModule {
 public:
  static constexpr quint16 kFirstReg = 0x0300;
  static constexpr int kRegs = 0x0150;

  TelemetryModule();

  bool stateCoils = true;     // coils 0x0400.. are served
  int shortMeasurement = 0;   // next measurement replies carry one data byte too few
  int coilCommands = 0;       // coil commands accepted
  quint8 lastZeroByte = 0;    // the data byte of the last pressure-zero command

  void SetBytes(quint16 reg, const QByteArray& bytes);
  QByteArray Bytes(quint16 reg, int count) const;  // count registers
  // Measurement slot i (four bytes from register 0x0300 + 2i), little-endian.
  void SetSlotFloat(int slot, float value);
  void SetSlotBytes(int slot, const QByteArray& bytes);

  // The reply PDU (function byte first) to a function 4 or 15 PDU; empty when the module
  // does not serve the function.
  QByteArray Answer(const QByteArray& pdu);

 private:
  QByteArray ReadInput(quint16 start, quint16 count);
  QByteArray WriteCoils(const QByteArray& pdu);
  QByteArray regs_;
};

}  // namespace sim
