// The manual modem routines through the real QSerialPort path: a socat pseudo-terminal pair,
// the program's COM1 linked to one end, the simulated Hayes modem (with the simulated
// classic corrector behind it) served on the other, on the computer's clock.
#include <QSocketNotifier>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "link/handlers.h"
#include "link/request.h"
#include "polling/manual_modem.h"
#include "shell/poll_flags.h"
#include "polling/polling_register.h"
#include "sim/classic_corrector.h"
#include "sim/hayes_modem.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"

namespace {

// The simulated modem on a terminal device, stepped by the event loop.
class ServedModem {
 public:
  explicit ServedModem(const QString& path) : fd_(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY)) {
    modem.output = [this](const QByteArray& b) { (void)!::write(fd_, b.constData(), size_t(b.size())); };
    modem.toFar = [this](const QByteArray& b) { corrector.Feed(b); };
    corrector.output = [this](const QByteArray& b) { modem.FromFar(b); };
    notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
      char buf[256];
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      if (n > 0) modem.Feed(QByteArray(buf, int(n)));
    });
    QObject::connect(&tick_, &QTimer::timeout, [this] { modem.Tick(); });
    tick_.start(20);
  }
  ~ServedModem() {
    notifier_.reset();
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ok() const { return fd_ >= 0; }

  sim::HayesModem modem;
  sim::ClassicCorrector corrector;

 private:
  int fd_;
  std::unique_ptr<QSocketNotifier> notifier_;
  QTimer tick_;
};

TEST(ModemPty, CallsReadsOverTheLineAndHangsUpOnTheIdleCountDown) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  PtyPair pair;
  const QString peer = home.Path("modemside");
  ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), peer)) << "socat made no pair";
  ServedModem served(peer);
  ASSERT_TRUE(served.Ok());
  served.modem.numbers.insert(QStringLiteral("5551234"), {sim::HayesCall::Connect, 300, QStringLiteral("9600")});
  polling::RegisterPolling(ctx);
  home.Write(QStringLiteral("Work/FlInPh.000"), "5551234 // \xc3\xd0\xcf-1\r\n");
  auto& L = ctx.Part<devlink::ClassicLink>();
  L.ComboBox_nRS232 = QStringLiteral("COM1");
  L.WaitWrMs = 0;
  L.Edit_Break = 2;
  L.Timer1Interval = 3000;
  auto& port = ctx.Part<devlink::SerialFacade>();
  port.SetPortNameRS(L.ComboBox_nRS232);
  port.SetSpeedRS(QStringLiteral("9600"));
  ASSERT_TRUE(devlink::OpenPortCor(ctx, true)) << home.ui().messages.join("; ").toStdString();

  auto& m = ctx.Part<polling::ManualModem>();
  polling::OpenModC(ctx);
  polling::ModCConnect(ctx);
  auto& poll = ctx.Part<polling::PollFlags>();
  ASSERT_TRUE(WaitFor([&] { return poll.ModemOnLine == 1; }, 6000)) << served.modem.commands.join(" ").toStdString();
  EXPECT_TRUE(m.closeRequested);
  EXPECT_EQ(served.modem.commands, (QStringList{QStringLiteral("ATE0"), QStringLiteral("ATDP5551234")}));

  polling::CloseModC(ctx);  // the window closes on CONNECT

  // A parameter block of the far corrector read over the open line.
  QByteArray block;
  ctx.Part<devlink::Handlers>().DecodeParamReply = [&] { block = L.RxPayload; };
  L.ParamNum = L.ParReqStart = 128;
  devlink::SendRdReq(ctx, 0x40, 128, 0, 1, 0);
  ASSERT_TRUE(WaitFor([&] { return !block.isEmpty(); }, 4000));
  EXPECT_EQ(block, sim::ClassicCorrector().paramArea.mid(128 * 4, 256));
  EXPECT_TRUE(served.modem.Online());

  // The hold count-down (2 s after the last request) escapes, then "ATH0" 1.5 s later.
  ASSERT_TRUE(WaitFor([&] { return !served.modem.Online(); }, 6000));
  ASSERT_TRUE(WaitFor([&] { return served.modem.commands.size() == 3; }, 4000));
  EXPECT_EQ(served.modem.commands.last(), QStringLiteral("ATH0"));
  EXPECT_EQ(poll.ModemOnLine, 0);
  port.ClosePortRS();
}

TEST(ModemPty, RefusesToCallDuringAGroupPoll) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  polling::RegisterPolling(ctx);
  ctx.Part<polling::PollFlags>().StepTimerOn = true;
  polling::OpenModC(ctx);
  polling::ModCConnect(ctx);
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Внимание!!!  Порт занят")});
  EXPECT_FALSE(ctx.Part<polling::ManualModem>().Timer_StarMod.IsActive());
}

}  // namespace
