/*
 * Runs the telemetry reads and coil commands against a simulated module, and checks both the bytes
 * on the wire and what the operator sees. A button press sends a Modbus frame; the answer passes
 * the reply checks, fills the edits or grids or yields a message, and the window closes. Window,
 * link and command state share one context, so a test sets registers, faults and access level
 * before it presses. RunWindow carries a window to its end, while the fault tests fire the timers
 * one at a time to look between the steps.
 */
#include <QtEndian>
#include <limits>

#include "devices/telemetry/tm_modbus_frames.h"
#include "devices/telemetry/tm_reply_checks.h"
#include "devices/telemetry/tm_command_guard.h"
#include "link/classic_link.h"
#include "link/crc16.h"
#include "devices/telemetry/valve_state.h"
#include "shell/main_hooks.h"
#include "tm_fixture.h"

namespace {

using devices::TmCurMetState;

QByteArray LE32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// Blocks 1 to 6 each ask for four registers from their own start address, and any other block
// number gives an empty frame. The pdus list starts at block 2, hence the index block - 2.
TEST(TmFrames, CarryTheRegisterMapWithItsCrc) {
  struct Case {
    QByteArray frame;
    const char* hex;
  };
  const Case cases[] = {
      {devices::TmVolumeFrame(1), "010404000050F106"},
      {devices::TmCurMetFrame(), "010403000048F078"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.frame.toHex().toUpper(), QByteArray(c.hex));
  const char* pdus[] = {"0104040200 04", "0104041800 04", "0104041A00 04", "0104044800 04", "0104044C00 04"};
  for (int block = 2; block <= 6; ++block)
    EXPECT_EQ(devices::TmVolumeFrame(block), devlink::AddCrc16(QByteArray::fromHex(QByteArray(pdus[block - 2]).replace(' ', ""))))
        << block;
  EXPECT_TRUE(devices::TmVolumeFrame(0).isEmpty());
  EXPECT_TRUE(devices::TmVolumeFrame(7).isEmpty());
  // All three are Modbus writes of several coils: function 0F, start address, coil count, byte
  // count, data. The pressure zero writes one coil but fills its whole data byte; the clears write
  // 0x20 = 32 zero coils, which takes four data bytes.
  EXPECT_EQ(devices::TmZeroFrame(0xA5), devlink::AddCrc16(QByteArray::fromHex("010F05000001 01A5")));
  EXPECT_EQ(devices::TmClrVolFrame(), devlink::AddCrc16(QByteArray::fromHex("010F030000200400000000")));
  EXPECT_EQ(devices::TmClrStateFrame(), devlink::AddCrc16(QByteArray::fromHex("010F040000200400000000")));
}

// What the checks take of the collected answer: address, CRC over all of it and the least
// length, then the data after the byte count.
TEST_F(TmFixture, ReplyChecksTakeOnlyWholeAnswersOfTheAddress) {
  nl.AdrMB = 1;
  // Thirteen bytes: address, function, byte count 8, eight bytes of data and two of CRC. The check
  // must hand over just the first number, 77, and leave 5 out of RxPayload.
  const QByteArray good = devlink::AddCrc16(QByteArray::fromHex("010408") + LE32(77) + LE32(5));
  QByteArray badCrc = good;
  // Flipping one CRC bit keeps length and address right, and the next frame has a correct CRC
  // under address 2, so each of these two refusals has a single cause.
  badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 1);
  const QByteArray otherAddress = devlink::AddCrc16(QByteArray::fromHex("020408") + LE32(77) + LE32(5));
  struct Case {
    QByteArray rx;
    bool taken;
  } cases[] = {{good, true}, {good.left(7), false}, {badCrc, false}, {otherAddress, false}};
  for (const Case& c : cases) {
    nl.RxBufNewP = c.rx;
    ctx.Part<devlink::ClassicLink>().RxPayload.clear();
    EXPECT_EQ(devices::ChkReply_TM(ctx), c.taken) << c.rx.toHex().constData();
    EXPECT_EQ(ctx.Part<devlink::ClassicLink>().RxPayload, c.taken ? LE32(77) : QByteArray());
  }
  // 8F is 0F with the high bit set, a Modbus exception. The check still takes it as a complete
  // answer and reports the refusal through TmExcFlag, which the normal answer after it must lower
  // again.
  nl.RxBufNewP = devlink::AddCrc16(QByteArray::fromHex("018F02"));
  EXPECT_TRUE(devices::ChkWrCoil_TM(ctx));
  EXPECT_EQ(tm.TmExcFlag, 1);
  nl.RxBufNewP = devlink::AddCrc16(QByteArray::fromHex("010F03000020"));
  EXPECT_TRUE(devices::ChkWrCoil_TM(ctx));
  EXPECT_EQ(tm.TmExcFlag, 0);
}

TEST_F(TmFixture, VolumeRunReadsSixBlocksIntoSixEdits) {
  // Start registers of the six blocks, in the order of the edits below. Each block is given two
  // numbers but shows the first: block 1 holds 1007 and 99, and leVh_1 must read 1007.
  const quint16 regs[] = {0x0400, 0x0402, 0x0418, 0x041A, 0x0448, 0x044C};
  for (int i = 0; i < 6; ++i) module.SetBytes(regs[i], LE32(1000u * (i + 1) + 7) + LE32(99));
  Press("bRdCurV");
  EXPECT_EQ(opened, 1);
  RunWindow();
  EXPECT_FALSE(open);
  ASSERT_EQ(sim.wire.size(), 6);
  EXPECT_EQ(sim.wire[0].toHex().toUpper(), QByteArray("010404000050F106"));
  for (int b = 1; b <= 6; ++b) EXPECT_EQ(sim.wire[b - 1], devices::TmVolumeFrame(b));
  const char* edits[] = {"leVh_1", "leVh_2", "leVd_1", "leVd_2", "leVsum_1", "leVsum_2"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(rec.Text(QString::fromLatin1(edits[i])), QString::number(1000 * (i + 1) + 7)) << edits[i];
  EXPECT_EQ(tm.TmCurVActive, 0);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

// The single request reads 0x48 = 72 registers, or 144 bytes, which makes slots 0 to 35 of four
// bytes each. Slots 0 to 8 fill the sensor grid; the parameter grid is fed from slot 10 on, with a
// NaN shown as 0.0000.
TEST_F(TmFixture, MeasurementsFillTheSensorAndParameterRows) {
  for (int s = 0; s < 9; ++s) module.SetSlotFloat(s, 1.5f + s);
  module.SetSlotFloat(10, 3.25f);
  module.SetSlotFloat(11, std::numeric_limits<float>::quiet_NaN());
  module.SetSlotFloat(12, 21.5f);
  module.SetSlotFloat(13, 12.0f);
  module.SetSlotFloat(16, 87.5f);
  // The state registers come lowest byte first: 00 01 00 00 reads as 00000100, and 0D 0C 0B 0A as
  // 0A0B0C0D.
  module.SetSlotBytes(32, QByteArray::fromHex("00010000"));
  module.SetSlotBytes(35, QByteArray::fromHex("0D0C0B0A"));
  Press("BitBtn1");
  RunWindow();
  EXPECT_FALSE(open);
  ASSERT_EQ(sim.wire.size(), 1);
  EXPECT_EQ(sim.wire[0].toHex().toUpper(), QByteArray("010403000048F078"));
  const auto& sens = rec.Grid(QStringLiteral("sgMetSens_TM"));
  // Row r shows slot r - 1, which was set to 1.5 + (r - 1) = 0.5 + r. These values are exact in a
  // float, so they can be compared for equality.
  for (int r = 1; r <= 9; ++r) EXPECT_EQ(sens.Cell(2, r).toDouble(), 0.5 + r) << r;
  const auto& par = rec.Grid(QStringLiteral("sgParMetTM"));
  EXPECT_EQ(par.Cell(1, 1), QStringLiteral("Напряжение батареи"));
  EXPECT_EQ(par.Cell(2, 1), QStringLiteral("3.2500"));
  EXPECT_EQ(par.Cell(2, 2), QStringLiteral("0.0000"));
  EXPECT_EQ(par.Cell(1, 5), QStringLiteral("Ресурс батареи (остаток емкости)"));
  EXPECT_EQ(par.Cell(2, 5), QStringLiteral("87.5000"));
  EXPECT_EQ(par.Cell(1, 6), QStringLiteral("Регистр текущего состояния"));
  EXPECT_EQ(par.Cell(2, 6), QStringLiteral("00000100"));
  EXPECT_EQ(par.Cell(2, 7), QStringLiteral("0A0B0C0D"));
  EXPECT_EQ(tm.TmStateCur, 0x100u);
  EXPECT_EQ(tm.TmStatePrev, 0x0A0B0C0Du);
}

TEST_F(TmFixture, ShortMeasurementReplyIsNeverTakenAndTheLinkGivesUp) {
  module.shortMeasurement = 100;
  module.SetSlotFloat(0, 9.0f);
  Press("BitBtn1");
  win.tStepRdMet.Fire();
  win.tStepRdMet.Fire();
  sim.Pump();
  ASSERT_EQ(sim.wire.size(), 1);
  // A whole answer has 3 bytes of header, 144 of data and 2 of CRC, together 149. At 148 it is one
  // byte short, so the link runs into its timeouts.
  EXPECT_EQ(nl.RxBufNewP.size(), 148);
  const int timeouts = sim.RunOutTimeouts();
  EXPECT_GE(timeouts, 1);
  EXPECT_FALSE(sender.tRSV_ToutC.IsActive());
  EXPECT_EQ(sim.wire.size(), sender.TriesInAll());
  EXPECT_EQ(ctx.Part<archives::ExchState>().StepReply, 0);
  EXPECT_TRUE(rec.Grid(QStringLiteral("sgMetSens_TM")).Cell(2, 1).isEmpty());
  EXPECT_FALSE(messages().isEmpty()) << "the missing answer is reported";
  win.KeyDown(121);
  EXPECT_FALSE(open);
  EXPECT_EQ(tm.TmCurMetActive, 0);
}

TEST_F(TmFixture, NoAnswerToAVolumeBlockEndsThroughTheLinksRepeats) {
  // The fault has to outlast the link's repeats; an answer to a later try would let the run go on
  // and leave nothing to report.
  sim.dev.faults.noReply = 100;
  Press("bRdCurV");
  win.tCurV.Fire();
  win.tCurV.Fire();
  sim.RunOutTimeouts();
  EXPECT_EQ(sim.wire.size(), sender.TriesInAll());
  EXPECT_FALSE(messages().isEmpty());
  EXPECT_TRUE(rec.Text(QStringLiteral("leVh_1")).isEmpty());
}

TEST_F(TmFixture, BadCrcOfAVolumeReplyIsRepeated) {
  // One spoiled reply: the first answer is refused and StepReply stays 0, then the timeout fired
  // by hand makes the link send block 1 again. The second answer is good, so the frame is on the
  // wire twice.
  sim.dev.faults.badCrc = 1;
  module.SetBytes(0x0400, LE32(4242));
  Press("bRdCurV");
  win.tCurV.Fire();
  win.tCurV.Fire();
  sim.Pump();
  EXPECT_EQ(ctx.Part<archives::ExchState>().StepReply, 0);
  sender.tRSV_ToutC.Fire();
  RunWindow();
  EXPECT_EQ(rec.Text(QStringLiteral("leVh_1")), QStringLiteral("4242"));
  EXPECT_EQ(sim.OnWire(devices::TmVolumeFrame(1)), 2);
}

TEST_F(TmFixture, CoilCommandsReportTheirOutcome) {
  ctx.Part<params::ParamState>().CorAccessLevel = 1;
  module.SetBytes(0x0400, LE32(55));
  Press("bEraseAllV");
  RunWindow();
  EXPECT_EQ(sim.wire, QList<QByteArray>{devices::TmClrVolFrame()});
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Сброс всех объемов - OK!")});
  EXPECT_EQ(module.Bytes(0x0400, 2), QByteArray(4, '\0'));
  EXPECT_EQ(win.Record().Caption(devices::CurMetRecord::TfCurMet_TM), QStringLiteral("Сброс всех объемов"));
  EXPECT_FALSE(win.Record().Visible(devices::CurMetRecord::lNumPar));

  messages().clear();
  // The module now answers the state reset with an exception. That ends the exchange as well: the
  // window closes, TmClrStateActive drops, and the box carries the refusal.
  module.stateCoils = false;
  Press("bEraseSost");
  RunWindow();
  EXPECT_EQ(nl.RxBufNewP.toHex().toUpper(), QByteArray("018F02C5F1"));
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Сброс состояния - Err допуск!")});
  EXPECT_FALSE(open);
  EXPECT_EQ(tm.TmClrStateActive, 0);
}

TEST_F(TmFixture, AccessLevelZeroRefusesVolumeResetButNotStateReset) {
  Press("bEraseAllV");
  EXPECT_TRUE(sim.wire.isEmpty());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Необходимо набрать пароль!")});
  messages().clear();
  // Slot 32 begins at register 0x0300 + 2 * 32 = 0x0340, the address read back at the end of this
  // test.
  module.SetSlotBytes(32, LE32(0x40));
  Press("bEraseSost");
  RunWindow();
  EXPECT_EQ(sim.wire, QList<QByteArray>{devices::TmClrStateFrame()});
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Сброс состояния - OK!")});
  EXPECT_EQ(module.Bytes(0x0340, 2), QByteArray(4, '\0'));
}

// The pressure-zero command asks for a password level, then sends the guard byte of the
// settings with bit 0 (the coil) set; the module zeroes its sensor only on the byte it shares.
TEST_F(TmFixture, PressureZeroSendsTheSharedGuardByte) {
  Press("bZeroErP");
  EXPECT_TRUE(sim.wire.isEmpty());
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("Необходимо набрать пароль!")});

  ctx.Part<params::ParamState>().CorAccessLevel = 4;
  struct Case {
    const char* name;
    quint8 setting, module;
    QByteArray pdu;
    const char* box;
    int zeros;
  };
  // The byte sent is the setting with bit 0 set: 0x80 goes out as 0x81, while 0xA5 has that bit
  // already. In the last case 0x81 meets a module that holds 0xA5, so the command is refused and
  // the zero count stays 0.
  const Case cases[] = {
      {"the defaults", 0xA5, 0xA5, QByteArray::fromHex("0F0500000101A5"), "Сброс нуля датчика давления - OK!", 1},
      {"a setting without bit 0", 0x80, 0x81, QByteArray::fromHex("0F050000010181"), "Сброс нуля датчика давления - OK!", 1},
      {"a byte the module does not hold", 0x81, 0xA5, QByteArray::fromHex("0F050000010181"),
       "Сброс нуля датчика давления - Err допуск!", 0},
  };
  for (const Case& c : cases) {
    messages().clear();
    sim.wire.clear();
    module.pressureZeros = 0;
    ctx.Part<devices::TmCommandGuard>().ZeroPressGuard = c.setting;
    module.zeroGuard = c.module;
    Press("bZeroErP");
    RunWindow();
    EXPECT_EQ(sim.wire, QList<QByteArray>{devlink::AddCrc16(QByteArray::fromHex("01") + c.pdu)}) << c.name;
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.box)}) << c.name;
    EXPECT_EQ(module.pressureZeros, c.zeros) << c.name;
    EXPECT_EQ(win.Record().Caption(devices::CurMetRecord::TfCurMet_TM), QStringLiteral("Сброс нуля датчика давления")) << c.name;
    EXPECT_EQ(tm.TmZeroActive, 0) << c.name;
  }
}

// The pressure-zero window run on a frame sent by hand: the module takes the frame's data
// byte, and an exception with a correct CRC is the error box.
TEST_F(TmFixture, PressureZeroWindowShowsTheModulesVerdict) {
  struct Case {
    int exception;
    const char* box;
  } cases[] = {{0, "Сброс нуля датчика давления - OK!"}, {2, "Сброс нуля датчика давления - Err допуск!"}};
  for (const Case& c : cases) {
    messages().clear();
    sim.dev.faults.exception = c.exception;
    // No button is pressed here, so the command state is set by hand before the window starts.
    // TmCoilReplyOk is lowered for each case, otherwise the OK of the first could carry over into
    // the second.
    tm.TmCmdKind = 3;
    tm.TmCoilReplyOk = 0;
    tm.TmZeroActive = 1;
    module.zeroGuard = 0x81;
    ASSERT_TRUE(sender.SendFrameNewP(true, devlink::kModeModbus, devices::TmZeroFrame(0x81)));
    open = true;
    win.Init();
    RunWindow();
    EXPECT_EQ(messages(), QStringList{QString::fromUtf8(c.box)});
    EXPECT_EQ(tm.TmZeroActive, 0);
  }
  EXPECT_EQ(module.lastZeroByte, 0x81);
}

}  // namespace

namespace {

// A new corrector or device window leaves no telemetry reply awaited and no valve window open,
// and the work other subsystems chained to the same slots still runs.
TEST_F(TmFixture, TransientStateClearingForgetsTheAwaitedReplies) {
  auto& main = ctx.Part<shell::MainHooks>();
  for (std::function<void()>* slot : {&main.ClearTransientState, &main.PrepareDeviceWindows}) {
    // The counter goes into the slot before RegisterTelemetry, which has to wrap what it finds
    // there; a single call must then run both the earlier work and the clearing.
    int earlier = 0;
    *slot = [&earlier] { ++earlier; };
    devices::RegisterTelemetry(ctx);
    tm.TmCurMetActive = tm.TmCurVActive = tm.TmZeroActive = tm.TmClrVolActive = tm.TmClrStateActive = 1;
    ctx.Part<devices::ValveRunState>().ValveActive = 1;
    (*slot)();
    EXPECT_EQ(earlier, 1);
    EXPECT_EQ(tm.TmCurMetActive + tm.TmCurVActive + tm.TmZeroActive + tm.TmClrVolActive + tm.TmClrStateActive, 0);
    EXPECT_EQ(ctx.Part<devices::ValveRunState>().ValveActive, 0);
  }
}

}  // namespace
