#include "virtual_wire.h"

#include <algorithm>

namespace faultruns {

namespace {
constexpr qsizetype kPieceBytes = 128;  // a long stream reaches the program as it comes, in pieces of this size
}  // namespace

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
  Close();
  freeUs_ = std::max(freeUs_, NowUs()) + qint64(ms) * 1000;
}

void VirtualWire::Close() {
  closeDue_ = false;
  for (qsizetype at = 0; at < held_.size(); at += kPieceBytes) {
    const QByteArray piece = held_.mid(at, kPieceBytes);
    const qint64 arrivedUs = heldFrom_ + (at + piece.size()) * byteUs_;
    clock_.CallAfter(int((arrivedUs - NowUs() + 999) / 1000), &anchor_, [this, piece] { deliver_(piece); });
  }
  freeUs_ = heldFrom_ + held_.size() * byteUs_;
  held_.clear();
}

}  // namespace faultruns
