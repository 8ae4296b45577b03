/*
 * Drives the PLH write chain over a serial port on a pseudo-terminal, with the simulated device
 * answering from a second thread. SetUp links the ports, installs the window hooks and fills the
 * set; Run then starts the server, opens the chain and waits for its window to close. The test
 * thread and the serving thread share the device and one atomic flag, so the device's registers
 * are read before the thread starts or after it has been joined.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <atomic>
#include <thread>

#include "link/serial_facade.h"
#include "plh_chain_fixture.h"
#include "sim/paced_server.h"
#include "support/pty_pair.h"

namespace {

using R = devices::WrPpRecord;
using SR = shell::SettingsRecord;

// The PLH write chain through the real QSerialPort path to COM1, one end of a socat
// pseudo-terminal pair, on real timers; the simulated PLH device serves the other end in a
// thread of its own.
class PlhChainPty : public ::testing::Test {
 protected:
  // Goes both into the set the chain sends and into the device, so the password matches.
  static constexpr quint32 kAdminPass = 2904;
  // The same number as the 170017 put into StaticText1 below.
  static constexpr quint32 kSerial = 170017;

  void SetUp() override {
    peer = home.Path("peerside");
    ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), peer)) << "socat made no pair";
    // Resolved after the pair has started, because canonicalFilePath gives an empty string for a
    // path that does not exist yet.
    peer = QFileInfo(peer).canonicalFilePath();
    ctx.shell.ProgEdition = 3;
    ctx.shell.LangUI = 2;
    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, QStringLiteral("COM1"));
    s.SetText(SR::pRSV_Speed, QStringLiteral("115200"));
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    ctx.Part<params::CorrectRecord>().SetText(params::StaticText1, QStringLiteral("170017"));
    params::RegisterModbusHandlers(ctx);
    devices::RegisterTelemetry(ctx);
    devices::RegisterPlh(ctx);
    auto& mb = ctx.Part<params::ModbusHooks>();
    mb.EncPulseSensType = [this](const QString& text) { return reports::EncPulseSensType(ctx, text); };
    // Takes the place of the parameter exchange window: it runs one exchange to its end before
    // returning to the chain, with OneParBusy set meanwhile. closeWindow refers to a local flag
    // and is therefore set anew on each call.
    mb.ShowWrRdSpP = [this] {
      auto& ms = ctx.Part<params::ModbusParState>();
      // The id is noted before the exchange, so a write the device refuses is still in the list.
      if (ms.ParWrMode == 1) writes << ms.ModParId;
      if (ms.ModParId == exceptionAt) exceptionNext = true;
      bool closed = false;
      sp.closeWindow = [&closed] { closed = true; };
      ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
      sp.Start();
      WaitFor([&] { return closed; }, 20000);
      sp.Stop();
      ctx.Part<devlink::ClassicLink>().OneParBusy = 0;
    };
    ctx.Part<archives::ExchWindowHooks>().ShowWrRdEEp = [this](int mode) { archives::ShowWrRdEEp(ctx, mode, nullptr); };
    ctx.Part<archives::ExchWindowHooks>().ReReadDeviceLists = [this] { archives::RefreshAfterRead(ctx); };
    ctx.Part<devices::PlhHooks>().ShowListParPLH = [this] { ++listsShown; };
    chain.closeWindow = [this] { open = false; };
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    ASSERT_TRUE(ctx.Part<devlink::NewSender>().InitPortNewP());
    FillPlhSet(ctx, kAdminPass);
    sim::IdentSpec id;
    id.serN = kSerial;
    sim::MakePlhDevice(dev, id, kAdminPass);
    // Set in the serving thread, for the Modbus request after the flagged write started.
    dev.faults.schedule = [this](int, sim::PagedRequest kind, sim::PagedReplyFaults&) {
      // exchange clears the flag as it reads it, so a flagged write spoils one request and not
      // those after it.
      if (kind == sim::PagedRequest::Modbus && exceptionNext.exchange(false)) dev.faults.exception = 0x04;
    };
  }
  void TearDown() override { ctx.Part<devlink::SerialFacade>().ClosePortRS(); }

  // The chain runs until its window closes; whether it ended.
  bool Run() {
    sim::PacedServer server(dev, 0);
    QString error;
    if (!server.OpenDevice(peer, &error)) {
      ADD_FAILURE() << error.toStdString();
      return false;
    }
    std::atomic<bool> stop{false};
    // The thread works on the local server and stop flag, so it must be stopped and joined before
    // Run returns. Destroying a joinable std::thread would end the program.
    std::thread serving([&] { server.Run(stop); });
    open = true;
    chain.Init();
    const bool ended = WaitFor([this] { return !open; }, 90000);
    chain.Closed();
    stop = true;
    serving.join();
    return ended;
  }

  // home is declared first because ctx refers into it, and sp and chain are then made from ctx.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  PtyPair pair;
  QString peer;
  sim::PagedCorrector dev;
  params::SpParModbus sp{ctx};
  devices::WrAutoPlh& chain = ctx.Part<devices::WrAutoPlh>();
  QList<int> writes;
  int exceptionAt = 0;
  std::atomic<bool> exceptionNext{false};
  int listsShown = 0;
  bool open = false;
};

TEST_F(PlhChainPty, AFullRunWritesTheSetInOrderOverThePseudoTerminal) {
  ASSERT_TRUE(Run()) << "the run does not end";
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join(" | ").toStdString();
  EXPECT_EQ(writes, QList<int>{53} + kPlhFieldIds);
  EXPECT_EQ(listsShown, 1);
  EXPECT_EQ(dev.accessLevel, 3) << "the administrator level";
  EXPECT_TRUE(dev.RegisterValue(params::RegMapRowOfId(46)).startsWith("G4 100"));
}

TEST_F(PlhChainPty, AnExceptionMidRunShowsTheWriteErrorAndEndsTheRun) {
  exceptionAt = 9;
  // Taken before the run, to compare with the register after the refusal.
  const QByteArray before = dev.RegisterValue(params::RegMapRowOfId(9));
  ASSERT_TRUE(Run()) << "the run does not end";
  EXPECT_EQ(writes.last(), 9);
  EXPECT_TRUE(ctx.Part<R>().Visible(R::lWinError));
  EXPECT_EQ(listsShown, 0);
  EXPECT_EQ(dev.RegisterValue(params::RegMapRowOfId(9)), before) << "the refused value is not stored";
}

}  // namespace
