// The serial component over QSerialPort, on a pseudo-terminal: bytes that arrive while a
// handler of received bytes waits with the event loop running (a message box, DelayMs), and
// bytes that came shortly before a hang-up.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/qt_serial_component.h"
#include "support/pseudo_terminal.h"
#include "support/temp_home.h"

namespace {

// Runs the event loop until `done` holds or `ms` pass.
bool LoopUntil(const std::function<bool()>& done, int ms) {
  QElapsedTimer t;
  t.start();
  QEventLoop loop;
  while (!done() && t.elapsed() < ms) loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
  return done();
}

TEST(QtSerialComponent, BytesArrivingWhileAHandlerWaitsAreHandedOnMeanwhile) {
  testsupport::TempHome home;
  testsupport::Pty pty;
  ASSERT_FALSE(pty.name().isEmpty());
  platform::QtSerialComponent port(platform::SerialRole::Standard, home.ctx().Paths().DirProg());
  port.SetPortName(pty.name());
  ASSERT_TRUE(port.Open());

  QByteArray got, gotWhileWaiting;
  bool waiting = false, waited = false;
  QObject::connect(&port, &platform::SerialComponent::Received, [&](const QByteArray& chunk) {
    got += chunk;
    if (waiting) gotWhileWaiting += chunk;
    if (waited || !got.startsWith("first")) return;
    waited = true;
    // The handler waits as a message box does; the device sends more meanwhile.
    QTimer::singleShot(50, [&] { pty.Write("second"); });
    waiting = true;
    LoopUntil([&] { return gotWhileWaiting == "second"; }, 2000);
    waiting = false;
  });
  ASSERT_TRUE(pty.Write("first"));
  LoopUntil([&] { return got.size() >= 11; }, 4000);
  EXPECT_EQ(got, QByteArray("firstsecond"));
  EXPECT_EQ(gotWhileWaiting, QByteArray("second"));
  port.Close();
}

// The device's last words, then it goes away: both are told, in that order.
TEST(QtSerialComponent, BytesBeforeAHangUpArriveBeforeTheHangUpIsTold) {
  testsupport::TempHome home;
  testsupport::Pty pty;
  platform::QtSerialComponent port(platform::SerialRole::Standard, home.ctx().Paths().DirProg());
  port.SetPortName(pty.name());
  ASSERT_TRUE(port.Open());
  QStringList told;
  QObject::connect(&port, &platform::SerialComponent::Received, [&](const QByteArray& chunk) { told << chunk; });
  QObject::connect(&port, &platform::SerialComponent::Lost, [&] { told << "lost"; });
  ASSERT_TRUE(pty.Write("last words"));
  QTimer::singleShot(20, [&] { pty.HangUp(); });
  LoopUntil([&] { return told.contains("lost"); }, 3000);
  EXPECT_EQ(told.join(QString()), "last wordslost");
  EXPECT_FALSE(port.IsOpen());
}

}  // namespace
