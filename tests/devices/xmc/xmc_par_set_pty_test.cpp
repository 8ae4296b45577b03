/*
 * Runs whole parameter-set reads and writes over a pseudo-terminal pair, once against the
 * simulated controller and once against libmodbus. A test prepares the peer and the window's
 * values, RunParSet puts the kind into XmcState and makes the run, and the event loop drives it
 * until its window closes. The results are then read from the window record, the requests the
 * simulator logged or the registers libmodbus holds.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <atomic>
#include <thread>

#include "devices/xmc/ppar_xmc.h"
#include "devices/xmc/tavo_tmc_record.h"
#include "devices/xmc/xmc_grid_setup.h"
#include "devices/xmc/xmc_register.h"
#include "devices/xmc/xmc_state.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "shell/settings_record.h"
#include "sim/paced_server.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"
#include "xmc_libmodbus_peer.h"

namespace {

using R = devices::TavoTMCRecord;
using SR = shell::SettingsRecord;

// The parameter-set runs through the real QSerialPort path to COM1, one end of a socat
// pseudo-terminal pair, on real timers.
class XmcParSetPty : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = home.Path("peerside");
    ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), peer)) << "socat made no pair";
    // Resolves the link to the real terminal device, which both kinds of peer open by this path.
    peer = QFileInfo(peer).canonicalFilePath();
    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, QStringLiteral("COM1"));
    s.SetText(SR::pRSV_Speed, QStringLiteral("115200"));
    s.SetChecked(SR::cbModem_MB, true);
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    ctx.shell.ProgEdition = 9;
    devices::RegisterXmc(ctx);
    devices::SetupXmcArcGrids(rec(), 2);
  }
  void TearDown() override { ctx.Part<devlink::SerialFacade>().ClosePortRS(); }

  // The kind is passed through XmcState, so it has to be set, and an old stop request cleared,
  // before the run is constructed. The run is a local object and is destroyed on return, also when
  // the 30 seconds pass without its window closing.
  bool RunParSet(quint8 kind) {
    st().XmcStopReq = 0;
    st().XmcDlgKind = kind;
    devices::PParXMCRun run(ctx);
    return WaitFor([&] { return run.Closed(); }, 30000);
  }
  R& rec() { return ctx.Part<R>(); }
  devices::XmcState& st() { return ctx.Part<devices::XmcState>(); }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  PtyPair pair;
  QString peer;
};

// The simulated controller serves the peer side of the pair in a thread of its own.
TEST_F(XmcParSetPty, AFullReadFromTheSimulatorOverThePseudoTerminal) {
  sim::XmcController dev;
  dev.SetSerial(4711);
  dev.SetInput(0x0004, shell::ToCp1251(QStringLiteral("TavoLA-TM-C v1.2")));
  // The bytes are the addresses of sensors 0 to 3: 0, 5, 0 and 7. Sensor 2 and those after it with
  // address 0 are skipped, while sensor 0 is read in spite of its 0, which leaves sensors 0, 1 and
  // 3.
  dev.SetHoldingValue(0x0020, QByteArray::fromHex("00050007").leftJustified(32, '\0'));
  dev.SetHoldingValue(0x0270, shell::DWordToStr4(8));
  dev.SetInput(0x0310, shell::SingleToStr4(812.5f));
  sim::PacedServer server(dev, 0);
  QString error;
  // The device is opened before the thread exists, so a failure can leave the test here with
  // nothing to join.
  ASSERT_TRUE(server.OpenDevice(peer, &error)) << error.toStdString();
  std::atomic<bool> stop{false};
  std::thread serving([&] { server.Run(stop); });

  // The result is kept and checked only after the join. A failed ASSERT would otherwise return
  // while the thread is joinable, and destroying such a std::thread ends the program.
  const bool ended = RunParSet(devices::kXmcRead);
  stop = true;
  // After the join the serving thread no longer touches dev, so its request list can be read
  // without a lock.
  serving.join();
  ASSERT_TRUE(ended) << "the read does not end";
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(rec().Text(R::eSerNum), "4711");
  EXPECT_EQ(rec().Text(R::cbSpeed), "9600");
  EXPECT_EQ(rec().sgCurParam().Cell(2, 3), "812.5000") << "sensor 1, row Уровень";
  QList<int> commands;
  // Sensor reads are told apart by function 4 and a register address with high byte 3: sensors 0,
  // 1 and 3 are at 0x0300, 0x0310 and 0x0330.
  for (const QByteArray& f : dev.requests) commands << (f[1] == 4 && f[2] == 3 ? 17 : 0);
  EXPECT_EQ(dev.requests.size(), 19) << "commands 1..16 and sensors 0, 1, 3";
  EXPECT_EQ(commands.count(17), 3);
  EXPECT_TRUE(home.Exists("XMC\\004711.xmc")) << "the trailer's file";
}

// libmodbus, an independent Modbus RTU server, takes every write of the run.
TEST_F(XmcParSetPty, EveryWriteOfTheRunIsAcceptedByLibmodbus) {
  // The map needs more than the default 0x0700 registers, because the password is written at
  // 0x0730 and would otherwise meet an exception.
  xmctest::LibModbusXmc server(peer, testsupport::LibModbusMap{0, 0, 0x0800, 0, 0x0600});
  ASSERT_TRUE(server.Start());
  const QByteArray serial = shell::DWordToStr4(4711);
  // Puts the serial number where command 2 reads it, matching the one set in the window below.
  server.rtu.SetBytes(0x0000, serial + serial);
  rec().SetText(R::eSerNum, "4711");
  rec().SetText(R::lePass, "1234");
  rec().SetText(R::cbSpeed, "9600");
  rec().SetText(R::cbWinterSummer, "ВКЛ.");
  for (R::Id id : {R::seOperUexx, R::seOperUbat, R::seTmExx, R::seTmEbat}) rec().SetText(id, "5");
  // Row 1 of column c holds the address of sensor c - 1, so the pool written is 1, 2, 3 and so on
  // up to 32.
  for (int c = 1; c <= 32; ++c) rec().sgCurParam().SetCell(c, 1, QString::number(c));

  ASSERT_TRUE(RunParSet(devices::kXmcWrite)) << "the write does not end";
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(st().XmcExcFlag, 0) << "no write met an exception";
  // The password is write 0 and the others are 1 to 8, so the number ends one past the last.
  EXPECT_EQ(st().XmcWrNo, 9) << "all eight writes after the password";
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join('|').toStdString();
  EXPECT_EQ(server.rtu.Bytes(0x0730, 4), serial + shell::DWordToStr4(1234));
  // Four registers are 8 bytes, the serial number and the first four of the 32 addresses.
  EXPECT_EQ(server.rtu.Bytes(0x0020, 4), serial + QByteArray::fromHex("01020304"));
  // The text set in cbWinterSummer is sent as the number 1.
  EXPECT_EQ(server.rtu.Bytes(0x0220, 4), serial + shell::DWordToStr4(1));
  EXPECT_EQ(server.rtu.Bytes(0x0260, 4), serial + shell::DWordToStr4(5));
  // The speed is sent as its list position, 8 for 9600.
  EXPECT_EQ(server.rtu.Bytes(0x0270, 4), serial + shell::DWordToStr4(8));
}

}  // namespace
