/*
 * Checks how the sender repeats, times out, reports and gives up, with a simulated device in the
 * same process instead of a real port. A sent frame is recorded in wire and reaches the simulator;
 * its answer comes back when the test calls Pump, passes through NewProtocolReceive and is
 * classified by the ReplyDispatch hook. Silence is played through with RunOutTimeouts, so the
 * tests can count the tries on the wire and read the message shown at the end. The port set-up,
 * the modem box, the edition and the poll mode each change what is expected.
 */
#include <QRegularExpression>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/handlers.h"
#include "link/new_link.h"
#include "link/new_link_hooks.h"
#include "link/new_receive.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "params/modbus_frames.h"
#include "platform/in_process_serial.h"
#include "shell/poll_flags.h"
#include "shell/settings_record.h"
#include "sim/paged_corrector.h"
#include "support/paged_sim_link.h"
#include "support/temp_home.h"

namespace {

using SR = shell::SettingsRecord;

// The newer-protocol sender on the in-process serial component with the simulated paged
// corrector behind it; the reply time-out in manual mode; answers classified as pages.
class NewSenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& h = ctx.Part<devlink::Handlers>();
    h.NewCorActive = [] { return true; };
    h.NewProtocolReceive = [this](const QByteArray& c) { devlink::NewProtocolReceive(ctx, c); };
    h.LogTxRS = [this](const QByteArray& f) { logged << f; };
    ctx.Part<devlink::NewLinkHooks>().ReplyDispatch = [this] {
      // CheckAnswerBlock gives 0 for a block that is incomplete or has a bad CRC; the timer then
      // keeps running, so the sender can still repeat the request.
      if (!devlink::CheckAnswerBlock(nl)) return false;
      nl.ReplyOkNewP = 1;
      sender.StopToutC();
      return true;
    };
  }
  void Pump() { sim.Pump(); }
  int RunOutTimeouts() { return sim.RunOutTimeouts(); }
  int OnWire(const QByteArray& frame) const { return sim.OnWire(frame); }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::NewSender& sender = ctx.Part<devlink::NewSender>();
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  SR& settings = ctx.Part<SR>();
  testsupport::PagedSimLink sim{ctx};
  // The members below are references into sim, so sim must be declared, and thereby constructed,
  // before them. port refers to the pointer itself and follows it if sim replaces the object.
  sim::PagedCorrector& dev = sim.dev;
  platform::InProcessSerial*& port = sim.port;
  QList<QByteArray>& wire = sim.wire;
  QList<QByteArray> logged;
};

TEST_F(NewSenderTest, TriesInAllByModeAndEdition) {
  // Well above the 14 request frames this test expects in all (3 + 2 + 6 + 3), so none of them
  // gets an answer.
  dev.faults.noReply = 100;
  settings.SetChecked(SR::cbModem_MB, true);
  const QByteArray rd = params::ModbusReadFrame(1, 1024, 4);
  ASSERT_TRUE(sender.SendFrameNewP(true, devlink::kModeModbus, rd));
  EXPECT_EQ(wire.last(), rd) << "a Modbus frame goes out as given";
  // Address and function are taken from the first two bytes of the frame, 01 03.
  EXPECT_EQ(nl.AdrMB, 1);
  EXPECT_EQ(nl.FuncMB, 3);
  RunOutTimeouts();
  // Three tries in all means the first send and two repeats.
  EXPECT_EQ(OnWire(rd), 3);
  EXPECT_EQ(nl.NoAnswerNewP, 1);
  const QStringList lines = home.ui().messages.last().split('\n');
  ASSERT_EQ(lines.size(), 2) << home.ui().messages.last().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("нет ответа от корректора!!!"));
  EXPECT_TRUE(lines[1].contains(QRegularExpression(QStringLiteral(u"^Порт COM\\d+ \\(.+\\), \\d+ бод, адрес корректора 1$"))))
      << "the Modbus slave address too: " << lines[1].toStdString();

  sender.SendFrameNewP(true, devlink::kModeRaw, "raw");
  RunOutTimeouts();
  EXPECT_EQ(OnWire("raw"), 2) << "raw frames: two tries";

  // The two raw frames sent above would otherwise be added to the next count.
  wire.clear();
  ctx.shell.ProgEdition = 3;
  settings.SetText(SR::pRSV_Repeat, QStringLiteral("10"));
  sender.SendFrameNewP(true, devlink::kModeRaw, "raw");
  RunOutTimeouts();
  EXPECT_EQ(OnWire("raw"), 6) << "edition 3: the tries setting, at most 6";
  EXPECT_EQ(OnWire(QByteArray(32, 'U')), 0) << "no preamble through a modem";

  wire.clear();
  ctx.shell.ProgEdition = 10;
  ctx.shell.LangUI = 3;
  settings.SetChecked(SR::cbModem_MB, false);
  // Page requests have the top bit set over the page number, so 8000 asks for page 0.
  const QByteArray page = devlink::AddCrc16Inv(QByteArray::fromHex("8000"));
  sender.SendFrameNewP(true, devlink::kModeNewCor, QByteArray::fromHex("8000"));
  EXPECT_EQ(wire.last(), page) << "mode 1 gets the complemented CRC";
  // The plain CRC of 80 00 is 0x7060 and its complement 0x8F9F, shown low byte first with a space
  // after each byte.
  EXPECT_EQ(nl.CrcHexText, QStringLiteral("9F 8F "));
  RunOutTimeouts();
  EXPECT_EQ(OnWire(page), 3);
  // The earlier sends have already set up the port, so the first try goes out without a preamble,
  // and three tries give two.
  EXPECT_EQ(OnWire(QByteArray(32, 'U')), 2) << "a preamble before each repeat";
  EXPECT_TRUE(home.ui().messages.last().contains(
      QRegularExpression(QStringLiteral("^No response from corrector!\nPort COM\\d+ \\(.+\\), \\d+ baud$"))))
      << "a page request has no address: " << home.ui().messages.last().toStdString();
}

TEST_F(NewSenderTest, GroupPollAndOneParameterOutcomes) {
  dev.faults.noReply = 100;
  settings.SetChecked(SR::cbModem_MB, true);
  auto& poll = ctx.Part<polling::PollFlags>();
  // With this mode the outcome of a silent device goes to the poll step and the hook instead of a
  // message to the user.
  poll.PollMode = 2;
  int noAnswer = 0;
  ctx.Part<devlink::NewLinkHooks>().OneParNoAnswer = [&] { ++noAnswer; };
  ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
  sender.SendFrameNewP(true, devlink::kModeModbus, params::ModbusReadFrame(1, 1024, 4));
  RunOutTimeouts();
  EXPECT_EQ(poll.PollStepNo, 70);
  // The hook fires once when the tries are used up, not once per try.
  EXPECT_EQ(noAnswer, 1);
  EXPECT_EQ(nl.NoAnswerNewP, 0);
  EXPECT_TRUE(home.ui().messages.isEmpty()) << "a group poll logs instead of asking";
}

TEST_F(NewSenderTest, TimeOutFollowsTheModemBox) {
  settings.SetText(SR::pRSV_Tout, QStringLiteral("2000"));
  // With the modem box off the configured 2000 ms is not used; it takes effect once the box is
  // ticked.
  EXPECT_EQ(sender.GetToutNewP(), 700);
  settings.SetChecked(SR::cbModem_MB, true);
  EXPECT_EQ(sender.GetToutNewP(), 2000);
}

TEST_F(NewSenderTest, PagesComeBackThroughTheDispatcher) {
  sim::IdentSpec id;
  id.serN = 77;
  dev.SetIdent(id);
  // A request for an absent page is answered with a short answer, not with silence.
  dev.absentPages << 5;
  ASSERT_TRUE(sender.SendFrameNewP(true, devlink::kModeNewCor, QByteArray::fromHex("8000")));
  EXPECT_EQ(wire.first(), QByteArray(32, 'U')) << "the port set-up wakes the device";
  Pump();
  EXPECT_EQ(nl.ReplyOkNewP, 1);
  // The serial number starts at byte 76 with its low byte first, so 77 fits in this one byte.
  EXPECT_EQ(static_cast<quint8>(nl.RxBlock[76]), 77);
  EXPECT_FALSE(sender.tRSV_ToutC.IsActive());
  EXPECT_EQ(nl.ExchProgPos, 1u);
  sender.SendFrameNewP(true, devlink::kModeNewCor, QByteArray::fromHex("8005"));
  EXPECT_TRUE(nl.RxBlock.isEmpty()) << "every send clears the accepted page";
  Pump();
  EXPECT_EQ(nl.ShortAnsNewP, 1);
  // The log sees the preamble too. Two sends produced one, because the second found the port
  // already set up.
  EXPECT_EQ(logged.count(QByteArray(32, 'U')), 1);
}

TEST_F(NewSenderTest, MissingOrRefusedPortSendsNothing) {
  port->SetPresent(false);
  // A missing port is recorded in LinkErrNewP[1], a port that refuses to open in LinkErrNewP[0].
  EXPECT_FALSE(sender.SendFrameNewP(true, devlink::kModeModbus, params::ModbusReadFrame(1, 1024, 4)));
  EXPECT_EQ(nl.LinkErrNewP[1], 1);
  port->SetPresent(true);
  port->SetRefuseOpen(platform::OpenFailure::Busy);
  EXPECT_FALSE(sender.SendFrameNewP(true, devlink::kModeModbus, params::ModbusReadFrame(1, 1024, 4)));
  EXPECT_EQ(nl.LinkErrNewP[0], 1);
  EXPECT_EQ(nl.LinkErrNewP[1], 1);
  EXPECT_TRUE(wire.isEmpty());
  // A timer left running after a failed open would start repeats on a port that is not there.
  EXPECT_FALSE(sender.tRSV_ToutC.IsActive());
  EXPECT_TRUE(home.ui().messages.last().startsWith(QStringLiteral("Ошибка инициализации порта ")));
}

// The buffer is filled exactly to its cap and then given two more bytes: the size must stay the
// same and the newcomers must survive, so the two oldest bytes give way.
TEST_F(NewSenderTest, ReceiveBufferKeepsTheNewestBytes) {
  devlink::NewProtocolReceive(ctx, QByteArray(devlink::kRxBufCap, 'a'));
  devlink::NewProtocolReceive(ctx, "zz");
  EXPECT_EQ(nl.RxBufNewP.size(), devlink::kRxBufCap);
  EXPECT_TRUE(nl.RxBufNewP.endsWith("zz"));
}

}  // namespace
