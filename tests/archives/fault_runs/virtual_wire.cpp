/*
 * Delivers the device's output as late as a serial line would. Output gathers the chunks sent at
 * one moment, Close books their delivery on the virtual clock, and freeUs_ keeps later bytes
 * behind earlier ones.
 */
#include "virtual_wire.h"

#include <algorithm>

namespace faultruns {

// Ten bits a byte: 9600 baud gives 1041 µs.
VirtualWire::VirtualWire(testsupport::VirtualClock& clock, int baud, Deliver deliver)
    : clock_(clock), byteUs_(10'000'000 / std::max(baud, 1)), deliver_(std::move(deliver)) {}

void VirtualWire::Output(const QByteArray& chunk) {
  if (held_.isEmpty()) heldFrom_ = std::max(freeUs_, NowUs());
  held_.append(chunk);
  if (closeDue_) return;
  closeDue_ = true;
  clock_.CallAfter(0, &anchor_, [this] { Close(); });  // what the device sends at one go
}

void VirtualWire::Pause(int ms) {
  // Bytes already held go out before the gap.
  Close();
  freeUs_ = std::max(freeUs_, NowUs()) + qint64(ms) * 1000;
}

void VirtualWire::Close() {
  closeDue_ = false;
  if (held_.isEmpty()) return;
  freeUs_ = heldFrom_ + held_.size() * byteUs_;
  const qint64 waitUs = freeUs_ - NowUs();
  // Rounded up to whole milliseconds, so that nothing arrives early: 1041 µs becomes 2 ms.
  clock_.CallAfter(int((waitUs + 999) / 1000), &anchor_, [this, bytes = held_] { deliver_(bytes); });
  held_.clear();
}

}  // namespace faultruns
