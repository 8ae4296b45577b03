#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/handlers.h"
#include "link/request.h"
#include "link/serial_facade.h"
#include "platform/qt_serial_component.h"
#include "support/pty_pair.h"
#include "sim/classic_corrector.h"
#include "support/temp_home.h"

// The real QSerialPort path: a socat pseudo-terminal pair, tavo-sim on one end, the
// program's COM1 linked to the other.
class PtyLink : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString b = home.Path("simside");
    ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), b)) << "socat made no pair";
    ASSERT_TRUE(simulator.Serve(TAVO_SIM_EXE, {"--tty", b, "--baud", "115200"}));

    L.ComboBox_nRS232 = "COM1";
    L.Timer1Interval = 3000;
    L.WaitWrMs = 0;
    h.LogRxRS = [this](const QByteArray& r) { accepted << r; };
    h.LogRsEvent = [this](int c) { events << c; };
    auto& port = ctx.Part<devlink::SerialFacade>();
    port.SetPortNameRS(L.ComboBox_nRS232);
    port.SetSpeedRS("115200");
    ASSERT_TRUE(devlink::OpenPortCor(ctx, true)) << home.ui().messages.join("; ").toStdString();
  }
  void TearDown() override {
    ctx.Part<devlink::SerialFacade>().ClosePortRS();
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::ClassicLink& L = ctx.Part<devlink::ClassicLink>();
  devlink::Handlers& h = ctx.Part<devlink::Handlers>();
  PtyPair pair;
  ServingProcess simulator;
  QList<QByteArray> accepted;
  QList<int> events;
};

TEST_F(PtyLink, ReadsAParameterBlockAndWritesAParameter) {
  const sim::ClassicCorrector reference;  // tavo-sim serves the same default image
  QByteArray block;
  h.DecodeParamReply = [&] { block = L.RxPayload; };
  L.ParamNum = L.ParReqStart = 128;  // the block taken at its first read
  devlink::SendRdReq(ctx, 0x40, 128, 0, 1, 0);
  ASSERT_TRUE(WaitFor([&] { return !accepted.isEmpty(); }, 4000)) << "events " << events.size();
  EXPECT_EQ(block, reference.paramArea.mid(128 * 4, 256));

  accepted.clear();
  devlink::SendWrReq(ctx, 0x80, 12, QByteArray::fromHex("0100cdcc8c3f"), 1, 0);
  ASSERT_TRUE(WaitFor([&] { return !accepted.isEmpty(); }, 4000));
  EXPECT_EQ(accepted[0], QByteArray::fromHex("00ff"));
  EXPECT_FALSE(L.Timer1.IsActive());
  EXPECT_TRUE(events.isEmpty());
}

// A port that another program holds open is listed, but a second open fails.
TEST_F(PtyLink, PortHeldOpenIsListedButDoesNotOpenTwice) {
  platform::QtSerialComponent other(platform::SerialRole::Standard, ctx.Paths().DirProg());
  other.SetPortName("COM1");
  EXPECT_TRUE(other.PortPresent());
  EXPECT_TRUE(devlink::FillPortList(ctx).contains("COM1"));
  EXPECT_FALSE(other.Open());
}

// Mended: the simulator ends while its reply is on the wire, which hangs up the program's
// pseudo-terminal. The port is closed at once and the request ends as unanswered without
// waiting out its time-outs, and the dead descriptor is not polled: the process stays idle.
TEST(PtyHangUp, FarSideClosedMidReplyClosesThePortAndEndsTheRequest) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  auto& L = ctx.Part<devlink::ClassicLink>();
  auto& h = ctx.Part<devlink::Handlers>();
  ServingProcess simulator;
  ASSERT_TRUE(simulator.Serve(TAVO_SIM_EXE, {"--link", home.Path("Ports/COM1"), "--baud", "1200"}));
  int label49 = 0;
  h.ShowLabel49 = [&](bool on) { label49 += on ? 1 : 0; };
  L.Timer1Interval = 6000;
  L.WaitWrMs = 0;
  L.chInitPort = false;
  auto& port = ctx.Part<devlink::SerialFacade>();
  port.SetPortNameRS("COM1");
  port.SetSpeedRS("1200");
  ASSERT_TRUE(devlink::OpenPortCor(ctx, true)) << home.ui().messages.join("; ").toStdString();
  devlink::SendRdReq(ctx, 0x40, 128, 0, 6, 0);  // 258 reply bytes: 2.15 s at 1200 baud
  ASSERT_TRUE(WaitFor([&] { return !L.RxBufRS.isEmpty(); }, 3000)) << "the reply began";
  simulator.kill();
  ASSERT_TRUE(simulator.waitForFinished(3000));

  const double cpuBefore = ProcessCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  EXPECT_TRUE(WaitFor([&] { return label49 > 0; }, 1000)) << "the request ends at once";
  WaitFor([] { return false; }, 1500);
  const double share = (ProcessCpuSeconds() - cpuBefore) / (double(wall.elapsed()) / 1000.0);
  EXPECT_LT(share, 0.2) << "processor time over wall time after the hang-up";
  EXPECT_FALSE(port.IsPortOpenRS());
  EXPECT_FALSE(L.Timer1.IsActive());
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QStringLiteral("нет ответа от корректора!!!\nПорт COM1 (")));
  EXPECT_TRUE(home.ui().messages[0].endsWith(QStringLiteral("Порт закрыт: связь с устройством оборвалась.")));
}
