#pragma once
#include <QByteArray>
#include <functional>

#include "support/virtual_clock.h"

namespace faultruns {

// The line from a simulated device to the program on a virtual clock: the device's chunks
// reach the program when their last byte has crossed the line at its speed; chunks sent back
// to back reach it as one, as a port hands on what it holds, and a long stream in pieces as
// it comes; a pause keeps the line quiet.
class VirtualWire {
 public:
  using Deliver = std::function<void(const QByteArray&)>;
  VirtualWire(testsupport::VirtualClock& clock, int baud, Deliver deliver);

  // The device's slots `output` and `pause`.
  void Output(const QByteArray& chunk);
  void Pause(int ms);

 private:
  void Close();
  qint64 NowUs() const { return clock_.Elapsed() * 1000; }

  testsupport::VirtualClock& clock_;
  qint64 byteUs_;
  Deliver deliver_;
  QByteArray held_;      // chunks sent back to back, not yet on their way
  qint64 heldFrom_ = 0;  // when the first of them started to cross
  qint64 freeUs_ = 0;    // when the line is free again
  bool closeDue_ = false;
  QObject anchor_;
};

}  // namespace faultruns
