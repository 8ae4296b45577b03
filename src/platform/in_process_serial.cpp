/*
 * Imitates a serial port in memory: writes reach the peer inside the call, while received chunks
 * wait in the event loop.
 */
#include "in_process_serial.h"

#include <QMetaObject>

namespace platform {

void InProcessSerial::Deliver(const QByteArray& chunk) {
  QMetaObject::invokeMethod(
      this, [this, chunk] {
        // Tested when the queued call runs, so a chunk still waiting when the port closes is
        // dropped.
        if (open_) emit Received(chunk);
      },
      Qt::QueuedConnection);
}

void InProcessSerial::HangUp() {
  if (!open_) return;
  open_ = false;
  emit Lost();
}

bool InProcessSerial::Open() {
  failure_ = !present_ ? OpenFailure::NotFound : refuse_;
  open_ = failure_ == OpenFailure::None;
  return open_;
}

bool InProcessSerial::Close() {
  open_ = false;
  return true;
}

bool InProcessSerial::Write(const QByteArray& bytes) {
  if (!open_) return false;
  ++writes_;
  if (toPeer_) toPeer_(bytes);
  return true;
}

bool InProcessSerial::SetBaudRate(qint32 rate) {
  rate_ = rate;
  return true;
}

}  // namespace platform
