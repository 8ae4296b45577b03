#pragma once
#include <QByteArray>
#include <functional>

namespace sim {

// The telemetry module's own registers behind the paged simulator's Modbus slave: input
// registers 0x0300..0x044F (function 4) as a byte image sent as stored, and the coil
// commands (function 15) at 0x0300 (32 coils: volumes cleared), 0x0400 (32 coils: state
// registers cleared) and 0x0500 (1 coil: pressure zero, with the guard byte). Other ranges get exception 2.
// Its valve output follows the command register (id 111: 1 open, 0 close) after
// `valveMoveMs` of the module's clock; the state register (id 112) carries bit 0 open.
class TelemetryModule {
 public:
  static constexpr quint16 kFirstReg = 0x0300;
  static constexpr int kRegs = 0x0150;

  TelemetryModule();

  bool stateCoils = true;     // coils 0x0400.. are served
  int shortMeasurement = 0;   // next measurement replies carry one data byte too few
  int coilCommands = 0;       // coil commands accepted
  quint8 lastZeroByte = 0;    // the data byte of the last pressure-zero command
  quint8 zeroGuard = 0xA5;    // the only data byte that zeroes the sensor; another gets exception 3
  int pressureZeros = 0;      // pressure-zero commands carried out

  bool valveOpen = false;     // the valve's state now
  int valveMoveMs = 0;        // the valve reaches the commanded state this long after the command; -1: never
  int valveCommands = 0;      // commands taken
  std::function<qint64()> nowMs;  // the module's clock; none: the valve moves at once

  void SetBytes(quint16 reg, const QByteArray& bytes);
  QByteArray Bytes(quint16 reg, int count) const;  // count registers
  // Measurement slot i (four bytes from register 0x0300 + 2i), little-endian.
  void SetSlotFloat(int slot, float value);
  void SetSlotBytes(int slot, const QByteArray& bytes);

  // The reply PDU (function byte first) to a function 4 or 15 PDU; empty when the module
  // does not serve the function.
  QByteArray Answer(const QByteArray& pdu);
  // The valve command register written (its value field, 32-bit little-endian first).
  void ValveCommand(const QByteArray& value);
  // The state register's value field: the state mask, then the run time in half seconds.
  QByteArray ValveStateValue();

 private:
  QByteArray ReadInput(quint16 start, quint16 count);
  QByteArray WriteCoils(const QByteArray& pdu);
  qint64 ValveNow() const;
  void MoveValve();
  QByteArray regs_;
  bool valveTarget_ = false;
  bool valvePending_ = false;
  qint64 valveCmdAtMs_ = 0;
};

}  // namespace sim
