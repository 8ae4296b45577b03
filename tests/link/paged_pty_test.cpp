/*
 * Repeats the basic exchanges of the newer protocol through a real serial port object, with the
 * simulator running as a separate process at the other end. Received bytes collect in RxBufNewP
 * until the ReplyDispatch hook finds a complete answer, judged by the rule of the current mode,
 * then sets ReplyOkNewP and stops the timer. The test waits on that flag, first for a page and
 * then for a Modbus reply on the same open port.
 */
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
#include "support/pty_pair.h"
#include "shell/byte_conv.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

using SR = shell::SettingsRecord;

// The real QSerialPort path to `tavo-sim --paged` on a socat pseudo-terminal pair.
class PagedPty : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString b = home.Path("simside");
    ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), b)) << "socat made no pair";
    // The serial number and option word given here are the values the test looks for in the
    // identification page.
    ASSERT_TRUE(simulator.Serve(TAVO_SIM_EXE,
                             {"--paged", "--tty", b, "--baud", "115200", "--serial", "4711", "--option-word", "00A0"}));

    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, QStringLiteral("COM1"));
    s.SetText(SR::pRSV_Speed, QStringLiteral("115200"));
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    auto& h = ctx.Part<devlink::Handlers>();
    h.NewCorActive = [] { return true; };
    h.NewProtocolReceive = [this](const QByteArray& c) { devlink::NewProtocolReceive(ctx, c); };
    ctx.Part<devlink::NewLinkHooks>().ReplyDispatch = [this] {
      // The two protocols end their answers differently: a Modbus reply needs a valid CRC and at
      // least five bytes, the length of an exception, while a page is judged by CheckAnswerBlock.
      const bool done = nl.ModeNewP == devlink::kModeModbus ? devlink::EndsWithCrc16(nl.RxBufNewP) && nl.RxBufNewP.size() > 4
                                                             : devlink::CheckAnswerBlock(nl) == 1;
      if (done) {
        nl.ReplyOkNewP = 1;
        sender.StopToutC();
      }
      return done;
    };
  }
  // The port is closed while the simulator and the pair, destroyed later as members, still exist.
  void TearDown() override {
    ctx.Part<devlink::SerialFacade>().ClosePortRS();
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::NewSender& sender = ctx.Part<devlink::NewSender>();
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  PtyPair pair;
  ServingProcess simulator;
};

TEST_F(PagedPty, IdentificationPageAndAModbusReadOverTheRealPort) {
  ASSERT_TRUE(sender.SendFrameNewP(true, devlink::kModeNewCor, QByteArray::fromHex("8000")))
      << home.ui().messages.join("; ").toStdString();
  ASSERT_TRUE(WaitFor([&] { return nl.ReplyOkNewP == 1; }, 4000)) << "no page";
  EXPECT_EQ(nl.RxBlock.size(), 528);
  // Within the 528-byte page the serial number is a four-byte value at offset 76 and the option
  // word a two-byte value at offset 62.
  EXPECT_EQ(shell::Str4ToDWord(nl.RxBlock, 76), 4711u);
  EXPECT_EQ(shell::Str2ToWord(nl.RxBlock, 62), 0x00A0);

  ASSERT_TRUE(sender.SendFrameNewP(true, devlink::kModeModbus, params::ModbusReadFrame(1, 1024, 4)));
  // ReplyOkNewP is still 1 from the page when the send begins, so this wait depends on the send
  // putting it back to 0.
  ASSERT_TRUE(WaitFor([&] { return nl.ReplyOkNewP == 1; }, 4000)) << "no Modbus answer";
  EXPECT_EQ(nl.RxBufNewP.left(3), QByteArray::fromHex("010308"));
  EXPECT_EQ(shell::Str4ToDWord(nl.RxBufNewP, 3), 4711u) << "the corrector number leads the value field";
}

}  // namespace
