/*
 * Runs single commands, archive reads and page reads through the serial port against libmodbus, so
 * that the framing is judged by an independent Modbus server. Requests leave through COM1, one end
 * of a pseudo-terminal pair, and the server thread or handler behind the other end answers from
 * its register map or from simulator images. Each test fills those first, then starts a command
 * and reads its outcome from XmcState and the window record.
 */
#include <gtest/gtest.h>
#include <modbus/modbus.h>

#include <QFileInfo>

#include "devices/xmc/tavo_tmc_record.h"
#include "devices/xmc/xmc_arc_read.h"
#include "devices/xmc/xmc_exchange.h"
#include "devices/xmc/xmc_grid_setup.h"
#include "devices/xmc/xmc_register.h"
#include "devices/xmc/xmc_state.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/serial_facade.h"
#include "shell/byte_conv.h"
#include "shell/settings_record.h"
#include "xmc_libmodbus_peer.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"

namespace {

using R = devices::TavoTMCRecord;

// Unlike the tests on the virtual clock, these use real time, so anything that may come late has
// to be waited for.
class XmcModbusPeer : public ::testing::Test {
 protected:
  using SR = shell::SettingsRecord;
  void SetUp() override {
    const QString peer = home.Path("peerside");
    ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), peer)) << "socat made no pair";
    // The pair is reached through a link in the home folder; canonicalFilePath resolves it to the
    // terminal device itself.
    server = std::make_unique<xmctest::LibModbusXmc>(QFileInfo(peer).canonicalFilePath());
    ASSERT_TRUE(server->Start());
    server->images.SetSerial(4711);
    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, QStringLiteral("COM1"));
    s.SetText(SR::pRSV_Speed, QStringLiteral("115200"));
    s.SetChecked(SR::cbModem_MB, true);  // no wake-up preamble for a plain Modbus server
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    ctx.shell.ProgEdition = 9;
    devices::RegisterXmc(ctx);
    devices::SetupXmcArcGrids(rec(), 2);
  }
  // The program's end of the pair is closed before the server goes, so the port is not left open
  // on a line without a peer.
  void TearDown() override {
    ctx.Part<devlink::SerialFacade>().ClosePortRS();
    server.reset();
  }
  R& rec() { return ctx.Part<R>(); }
  devices::XmcState& st() { return ctx.Part<devices::XmcState>(); }

  // Members are destroyed in reverse order: the server first, then the pair, and last the home
  // folder that holds the pair's links.
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  PtyPair pair;
  std::unique_ptr<xmctest::LibModbusXmc> server;
};

TEST_F(XmcModbusPeer, ReadsOfFunctionsThreeAndFour) {
  // libmodbus knows nothing of the controller's layout, so the serial number that precedes each
  // value has to be put into the registers by hand.
  server->rtu.SetBytes(0x0000, shell::DWordToStr4(4711) + shell::DWordToStr4(4711));
  // The value 9 is a position in the speed list, shown as 19200.
  server->rtu.SetBytes(0x0270, shell::DWordToStr4(4711) + shell::DWordToStr4(9));
  QByteArray floats;
  for (float v : {812.5f, 21.25f, 0.75f, 1.0f, 2.0f, 50.0f, 0.5f, 3.0f}) floats += shell::SingleToStr4(v);
  // Sensor 5 has its 16 registers at 0x0350, enough for eight floats of two registers each. They
  // end up in column 6, rows 3 to 10.
  server->rtu.SetInputBytes(0x0350, floats);

  devices::StartRdCmd_XMC(ctx, 2);
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(rec().Text(R::eSerNum), "4711");
  devices::StartRdCmd_XMC(ctx, 11);
  EXPECT_EQ(rec().Text(R::cbSpeed), "19200") << "register 0x0270, high byte first in the request";
  // Command 17 takes its sensor from this field, so it has to be set before the start.
  st().XmcSensorNo = 5;
  devices::StartRdCmd_XMC(ctx, 17);
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(rec().sgCurParam().Cell(6, 3), "812.5000");
  EXPECT_EQ(rec().sgCurParam().Cell(6, 10), "3.0000");
}

TEST_F(XmcModbusPeer, AWriteThatLibmodbusAcceptsAndAnExceptionToAWrite) {
  rec().SetText(R::eSerNum, "4711");
  rec().SetText(R::seOperUexx, "3");
  devices::StartWrCmd_XMC(ctx, 4);
  EXPECT_EQ(st().XmcReplyOk, 1);
  EXPECT_EQ(st().XmcExcFlag, 0);
  // The count is in registers: four of them hold the 8 bytes of serial number and value.
  EXPECT_EQ(server->rtu.Bytes(0x0230, 4), shell::DWordToStr4(4711) + shell::DWordToStr4(3));

  rec().SetText(R::lePass, "1234");
  devices::StartWrCmd_XMC(ctx, 0);  // register 0x0730 lies beyond the server's 0x0700 registers
  // An exception is still a valid reply, so XmcReplyOk is 1 as for the accepted write; the refusal
  // shows in XmcExcCode.
  EXPECT_EQ(st().XmcReplyOk, 1);
  EXPECT_EQ(st().XmcExcCode, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
  // The message is waited for, as it need not be there yet when StartWrCmd_XMC returns.
  ASSERT_TRUE(WaitFor([this] { return !home.ui().messages.isEmpty(); }, 2000));
  EXPECT_EQ(home.ui().messages, QStringList{"Err: 02-Адрес данных, указанный в запросе, не доступен."});
}

TEST_F(XmcModbusPeer, ArchiveRecordsAndPagesOverThePseudoTerminal) {
  rec().SetText(R::eSerNum, "4711");
  // These requests are not standard Modbus, so the peer passes them to the simulator images and
  // not to libmodbus.
  for (int n = 0; n < 3; ++n) server->images.SetRecord(0, n, shell::WordToStr2(quint16(n)) + shell::DWordToStr4(762603330));
  sim::XmcAlarmDay day;
  day.pageStamp = 762603330;
  day.serial = 4711;
  server->images.SetAlarmPage(1, day);
  // Page 0 is listed as short and gets no day of its own. The run still goes on to page 1 and ends
  // with kXmcOk; row 1 shows the placeholder text and row 2 the data of page 1.
  server->images.shortPages = {0};
  devices::StartArcRead_XMC(ctx, 0, 1, 0, 2);
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(rec().sgCurArc().Cell(0, 3), "2");
  devices::StartPageRead_XMC(ctx, 0, 1);
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(rec().sgAlArc().Cell(1, 1), "--\"\"--");
  EXPECT_EQ(rec().sgAlArc().Cell(2, 2), "4711");
}

}  // namespace
