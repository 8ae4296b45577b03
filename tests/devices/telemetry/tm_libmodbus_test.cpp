/*
 * Runs the telemetry window's volume, measurement and reset commands over a real serial path to an
 * independent Modbus server. A test loads the server's input registers, presses a button by name
 * and lets RunWindow fire the window's timers until the close hook clears the open flag; the
 * results are then read from the correction record and the messages. The server and the port
 * settings have to be in place before the sender opens its port.
 */
#include <QFileInfo>
#include <QtEndian>
#include <cstring>
#include <memory>

#include "archives/paged/exchange_state.h"
#include "devices/telemetry/telemetry_register.h"
#include "devices/telemetry/tm_cur_met_state.h"
#include "devices/telemetry/tm_cur_met_window.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "params/correct_menu.h"
#include "params/correct_record.h"
#include "params/modbus_par.h"
#include "params/model_profile.h"
#include "params/param_state.h"
#include "shell/settings_record.h"
#include "support/libmodbus_server.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"
#include <gtest/gtest.h>

namespace {

using SR = shell::SettingsRecord;

QByteArray LE32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

QByteArray LEFloat(float f) {
  quint32 bits;
  // Copying the bytes gives the float's bit pattern without breaking the aliasing rules, as a
  // pointer cast would.
  std::memcpy(&bits, &f, sizeof bits);
  return LE32(bits);
}

// The telemetry runs against libmodbus, an independent Modbus RTU server, over a socat
// pseudo-terminal pair: input registers 0x0300..0x044F and coils 0x0300..0x041F.
class TmLibModbus : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString peer = home.Path("peerside");
    ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), peer)) << "socat made no pair";
    // The peer path is resolved to the device behind it before the server opens it.
    server = std::make_unique<testsupport::LibModbusServer>(QFileInfo(peer).canonicalFilePath(),
                                                            testsupport::LibModbusMap{0x0300, 0x0120, 0, 0x0300, 0x0150});
    ASSERT_TRUE(server->Start());
    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, QStringLiteral("COM1"));
    s.SetText(SR::pRSV_Speed, QStringLiteral("115200"));
    s.SetChecked(SR::cbModem_MB, true);
    ctx.shell.ProgEdition = 4;
    rec.SetText(params::StaticText1, QStringLiteral("000017"));
    params::RegisterModbusHandlers(ctx);
    devices::RegisterTelemetry(ctx);
    ctx.Part<params::ModelProfile>().NewCorFlag = 1;
    // The timers fire only when RunWindow calls them, so the test sets the pace of the run.
    win.SetManual(true);
    auto& h = ctx.Part<devices::TmHooks>();
    h.ShowCurMet_TM = [this] {
      open = true;
      win.Init();
    };
    h.CloseCurMet_TM = [this] { open = false; };
    ASSERT_TRUE(sender.InitPortNewP()) << home.ui().messages.join("; ").toStdString();
  }
  void TearDown() override {
    // The program's end of the pair is closed while the server at the other end still exists.
    ctx.Part<devlink::SerialFacade>().ClosePortRS();
    server.reset();
  }
  // The window's timers tick while the event loop takes the replies.
  void RunWindow() {
    // The wait condition is never true, so each pass is a pause for replies. The pass limit ends a
    // run whose window never closes, which leaves open set for the test to notice.
    for (int i = 0; open && i < 2000; ++i) {
      for (auto* t : {&win.tStepRdMet, &win.tCurV, &win.tZeroErP, &win.tEraseAllV, &win.tSost_TM}) t->Fire();
      WaitFor([] { return false; }, 2);
    }
  }
  void Press(const char* button) { ASSERT_TRUE(params::CorMenuCommand(ctx, QString::fromLatin1(button))); }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::NewSender& sender = ctx.Part<devlink::NewSender>();
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  devices::TmCurMetWindow& win = ctx.Part<devices::TmCurMetWindow>();
  PtyPair pair;
  std::unique_ptr<testsupport::LibModbusServer> server;
  bool open = false;
};

TEST_F(TmLibModbus, VolumeRunFillsSixEditsEachWithItsBlock) {
  const int regs[] = {0x0400, 0x0402, 0x0418, 0x041A, 0x0448, 0x044C};
  // Each write covers eight bytes, or four registers, so the block at 0x0402 overwrites the zeros
  // behind 0x0400. Ascending order matters: written the other way round, those zeros would wipe
  // the value at 0x0402. The last block ends at 0x044F, the end of the mapped inputs.
  for (int i = 0; i < 6; ++i) server->SetInputBytes(regs[i], LE32(500u + 11u * i) + LE32(0));
  Press("bRdCurV");
  RunWindow();
  EXPECT_FALSE(open);
  const char* edits[] = {"leVh_1", "leVh_2", "leVd_1", "leVd_2", "leVsum_1", "leVsum_2"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rec.Text(QString::fromLatin1(edits[i])), QString::number(500 + 11 * i)) << edits[i];
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST_F(TmLibModbus, MeasurementsFillNineSensorRowsAndSevenParameterRows) {
  QByteArray image(144, '\0');
  for (int s = 0; s < 9; ++s) image.replace(4 * s, 4, LEFloat(10.0f + s));
  image.replace(40, 4, LEFloat(3.5f));
  // Offset 44 is slot 11, at four bytes a slot. A NaN from the module must appear as 0.0000 in the
  // table.
  image.replace(44, 4, QByteArray::fromHex("0000C07F"));  // NaN
  // Offset 128 is slot 32; read as little-endian, the bytes give 0x00000100, shown as eight hex
  // digits.
  image.replace(128, 4, QByteArray::fromHex("00010000"));
  server->SetInputBytes(0x0300, image);
  Press("BitBtn1");
  RunWindow();
  EXPECT_FALSE(open);
  const auto& sens = rec.Grid(QStringLiteral("sgMetSens_TM"));
  // Row r shows slot r - 1, which holds 10 + (r - 1) = 9 + r.
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(sens.Cell(2, r).toDouble(), 9.0 + r) << r;
  const auto& par = rec.Grid(QStringLiteral("sgParMetTM"));
  for (int r = 1; r <= 7; ++r) EXPECT_FALSE(par.Cell(1, r).isEmpty()) << r;
  EXPECT_EQ(par.Cell(2, 1), QStringLiteral("3.5000"));
  EXPECT_EQ(par.Cell(2, 2), QStringLiteral("0.0000"));
  EXPECT_EQ(par.Cell(2, 6), QStringLiteral("00000100"));
}

TEST_F(TmLibModbus, ResetVolumesIsAcceptedAndResetStateOutsideTheCoilsIsRefused) {
  ctx.Part<params::ParamState>().CorAccessLevel = 1;
  Press("bEraseAllV");
  RunWindow();
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Сброс всех объемов - OK!")});
  home.ui().messages.clear();
  // A server whose coils end before 0x0400.
  server.reset();
  // The coils now run from 0x0300 to 0x031F only. The old server is released first because both
  // use the same device, while the program's port stays open across the change.
  server = std::make_unique<testsupport::LibModbusServer>(QFileInfo(home.Path("peerside")).canonicalFilePath(),
                                                          testsupport::LibModbusMap{0x0300, 0x0020, 0, 0x0300, 0x0150});
  ASSERT_TRUE(server->Start());
  Press("bEraseSost");
  RunWindow();
  // The reply is from address 01: 8F is function 0F, write multiple coils, with the error bit set,
  // 02 means illegal data address, and the last two bytes are the CRC.
  EXPECT_EQ(nl.RxBufNewP.toHex().toUpper(), QByteArray("018F02C5F1"));
  EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Сброс состояния - Err допуск!")});
}

}  // namespace
