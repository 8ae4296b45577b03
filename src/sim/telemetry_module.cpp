/*
 * Answers Modbus PDUs from a register image and models a valve that moves with a delay. Answer
 * picks the reader or the coil writer by function code; both give a reply PDU or an exception.
 * Coil commands clear parts of the same image that reads return. The valve has no timer: its
 * position is brought up to date when a command or a state read arrives.
 */
#include "telemetry_module.h"

#include <QtEndian>
#include <cstring>

namespace sim {
namespace {

quint16 BE16(const QByteArray& b, int i) { return quint16((quint8(b[i]) << 8) | quint8(b[i + 1])); }

QByteArray Exception(quint8 func, quint8 code) {
  QByteArray r;
  r.append(static_cast<char>(func | 0x80));
  r.append(static_cast<char>(code));
  return r;
}

constexpr quint16 kVolumeCoils = 0x0300, kStateCoils = 0x0400, kZeroCoil = 0x0500;
constexpr quint16 kVolumeRegs = 0x0400, kVolumeRegCount = 0x50;
constexpr int kSlotStateCur = 32, kSlotStatePrev = 35;

}  // namespace

TelemetryModule::TelemetryModule() : regs_(2 * kRegs, '\0') {}

void TelemetryModule::SetBytes(quint16 reg, const QByteArray& bytes) {
  // Two bytes per register: 0x0400 starts at byte 2 * 0x100 = 512. Bytes that would not fit whole
  // are dropped, so the image keeps its size.
  const int at = 2 * (reg - kFirstReg);
  if (at < 0 || at + bytes.size() > regs_.size()) return;
  regs_.replace(at, bytes.size(), bytes);
}

QByteArray TelemetryModule::Bytes(quint16 reg, int count) const { return regs_.mid(2 * (reg - kFirstReg), 2 * count); }

void TelemetryModule::SetSlotBytes(int slot, const QByteArray& bytes) { SetBytes(quint16(kFirstReg + 2 * slot), bytes.left(4)); }

void TelemetryModule::SetSlotFloat(int slot, float value) {
  quint32 bits;
  std::memcpy(&bits, &value, sizeof bits);
  QByteArray b(4, '\0');
  qToLittleEndian(bits, b.data());
  SetSlotBytes(slot, b);
}

QByteArray TelemetryModule::Answer(const QByteArray& pdu) {
  if (pdu.size() < 5) return {};
  const quint8 func = quint8(pdu[0]);
  if (func == 4) return ReadInput(BE16(pdu, 1), BE16(pdu, 3));
  if (func == 15) return WriteCoils(pdu);
  return {};
}

qint64 TelemetryModule::ValveNow() const { return nowMs ? nowMs() : 0; }

void TelemetryModule::ValveCommand(const QByteArray& value) {
  ++valveCommands;
  valveTarget_ = value.size() >= 1 && (quint8(value[0]) & 1);
  // A new command during a move replaces the target and restarts the delay.
  valvePending_ = true;
  valveCmdAtMs_ = ValveNow();
  MoveValve();
}

void TelemetryModule::MoveValve() {
  if (!valvePending_ || valveMoveMs < 0 || ValveNow() - valveCmdAtMs_ < valveMoveMs) return;
  valveOpen = valveTarget_;
  valvePending_ = false;
}

QByteArray TelemetryModule::ValveStateValue() {
  MoveValve();
  QByteArray v(8, '\0');
  qToLittleEndian(quint32(valveOpen ? 1 : 0), v.data());
  // Run time counts only while a move is pending: 1750 ms gives 3 half seconds, and an idle valve
  // gives 0.
  qToLittleEndian(quint32(valvePending_ ? (ValveNow() - valveCmdAtMs_) / 500 : 0), v.data() + 4);
  return v;
}

QByteArray TelemetryModule::ReadInput(quint16 start, quint16 count) {
  if (count < 1 || count > 125) return Exception(4, 3);
  // The sum is computed as int, so a start near 0xFFFF cannot wrap round into the range.
  if (start < kFirstReg || start + count > kFirstReg + kRegs) return Exception(4, 2);
  QByteArray data = Bytes(start, count);
  if (start == kFirstReg && shortMeasurement > 0) {
    --shortMeasurement;
    // Cut before the length byte is made, so both agree: two registers give length 3 and three
    // data bytes.
    data.chop(1);
  }
  return QByteArray(1, '\x04') + char(data.size()) + data;
}

QByteArray TelemetryModule::WriteCoils(const QByteArray& pdu) {
  if (pdu.size() < 6) return Exception(15, 3);
  const quint16 start = BE16(pdu, 1), count = BE16(pdu, 3);
  const int bytes = quint8(pdu[5]);
  // The byte count must fit the coil count, rounded up: 32 coils need 4 bytes, 1 coil needs 1.
  // This also guarantees that pdu[6] exists for the pressure-zero command.
  if (bytes != (count + 7) / 8 || pdu.size() < 6 + bytes) return Exception(15, 3);
  if (start == kVolumeCoils && count == 32) {
    SetBytes(kVolumeRegs, QByteArray(2 * kVolumeRegCount, '\0'));
  } else if (start == kStateCoils && count == 32 && stateCoils) {
    SetSlotBytes(kSlotStateCur, QByteArray(4, '\0'));
    SetSlotBytes(kSlotStatePrev, QByteArray(4, '\0'));
  } else if (start == kZeroCoil && count == 1) {
    lastZeroByte = quint8(pdu[6]);
    // The byte is recorded even when refused, but neither counter moves.
    if (lastZeroByte != zeroGuard) return Exception(15, 3);
    ++pressureZeros;
  } else {
    return Exception(15, 2);
  }
  ++coilCommands;
  return pdu.left(5);
}

}  // namespace sim
