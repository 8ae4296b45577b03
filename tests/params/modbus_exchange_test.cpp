/*
 * Runs whole Modbus exchanges against the simulated corrector: a request goes out on the wire,
 * Pump() delivers the answer, and the handlers leave their results in the shared state and the
 * fixture's recording hooks. Checks on the request or a running time-out therefore stand before
 * Pump(), and checks on the outcome after it. Covered are reads, writes, passwords, exceptions, a
 * wrong corrector number and page requests.
 */
#include "link/crc16.h"
#include "modbus_fixture.h"
#include "params/modbus_frames.h"
#include "params/param_state.h"
#include "params/reg_map.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"

namespace {

using namespace params;

TEST_F(ModbusFixture, ReadsAParameterThroughTheRegisterMap) {
  dev.SetRegisterValue(RegMapRowOfId(33), shell::SingleToStr4(-12.5f));
  ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
  ASSERT_TRUE(SendModbusRdPar(ctx, 33));
  EXPECT_EQ(wire.last(), ModbusReadFrame(1, 1024, 4)) << "id 33 reads register 1024";
  EXPECT_TRUE(sender.tRSV_ToutC.IsActive());
  Pump();
  EXPECT_EQ(shown, QStringList{QStringLiteral("33=-12.50")});
  EXPECT_EQ(ms.ModParDone, 1);
  EXPECT_FALSE(sender.tRSV_ToutC.IsActive()) << "the answer stops the time-out";
}

TEST_F(ModbusFixture, PressureRowsFollowTheUnit) {
  // The device holds the pressure in kgf/cm2 and conversion happens on display: 10.19716 kgf/cm2
  // is 1 MPa, so one stored value yields both texts.
  dev.SetRegisterValue(RegMapRowOfId(30), shell::SingleToStr4(10.19716f));  // row 54
  ctx.Part<ParamState>().PressUnitText = QStringLiteral("МПа");
  SendModbusRdPar(ctx, 30);
  Pump();
  ctx.Part<ParamState>().PressUnitText = QStringLiteral("кгс/см2");
  SendModbusRdPar(ctx, 30);
  Pump();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("30=1.000"), QStringLiteral("30=10.197")}));
}

TEST_F(ModbusFixture, AnotherCorrectorsNumberShowsNothing) {
  // The fixture expects corrector 4711. An answer from 4712 must be dropped and reported through
  // StartNoNumCorr, not shown as a value.
  dev.corNum = 4712;
  SendModbusRdPar(ctx, 33);
  Pump();
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(noNumCorr, 1);
}

TEST_F(ModbusFixture, ExceptionsStopTheExchangeAndDropTheLevel) {
  dev.faults.exception = 0x11;
  SendModbusRdPar(ctx, 33);
  Pump();
  EXPECT_EQ(ms.ModExcCode, 0x11);
  EXPECT_EQ(ms.ModExcIndex, 9);
  EXPECT_EQ(ms.ExchStopFlag, 1);
  EXPECT_EQ(ms.ModParDone, 1);
  // Level 0 is applied once, so access gained earlier does not outlive the failed exchange.
  EXPECT_EQ(levels, QList<int>{0});
  EXPECT_EQ(errTimer, 1);
  EXPECT_FALSE(sender.tRSV_ToutC.IsActive());
  EXPECT_TRUE(nl.RxBufNewP.isEmpty());
}

TEST_F(ModbusFixture, WritesTextsAndPasswords) {
  ASSERT_TRUE(BuildParamWriteRequest(ctx, 45, QStringLiteral("Облгаз 123")));
  const QByteArray frame = wire.last();
  // Offset 4 skips the address, function and register. 0x0012 is 18 registers and 0x24 is 36
  // bytes: 4 for the corrector number and 32 for the text.
  EXPECT_EQ(frame.mid(4, 3), QByteArray::fromHex("001224")) << "18 registers, 36 bytes";
  Pump();
  EXPECT_EQ(dev.RegisterValue(5), shell::ToCp1251(QStringLiteral("Облгаз 123").leftJustified(32, u' ')));

  dev.passwords[76] = 1234;
  ASSERT_TRUE(BuildParamWriteRequest(ctx, 48, QStringLiteral("1234")));
  EXPECT_FALSE(sender.tRSV_ToutC.IsActive()) << "password entries go out without the sender's time-out";
  Pump();
  EXPECT_EQ(dev.accessLevel, 1);
  EXPECT_EQ(levels, QList<int>{1});
  EXPECT_FALSE(BuildParamWriteRequest(ctx, 51, QStringLiteral("1"))) << "master passwords have no register";
}

TEST_F(ModbusFixture, OneParameterOpensTheWindowOnlyForMappedIds) {
  int opened = 0;
  ctx.Part<ModbusHooks>().ShowWrRdSpP = [&] { ++opened; };
  WriteOneParameter(ctx, 51, QStringLiteral("1"));
  EXPECT_EQ(opened, 0) << "a master password has no register";
  // The write mode is set even though the id was refused, so ParWrMode alone does not show that a
  // window opened.
  EXPECT_EQ(ms.ParWrMode, 1);
  WriteOneParameter(ctx, 32, QStringLiteral("41.5"));
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(ms.ModParId, 32);
  EXPECT_EQ(ms.ModParText, QStringLiteral("41.5"));
  EXPECT_EQ(ms.WrParText, QStringLiteral("Температура максимальная"));
  RdOneParameter(ctx, 33);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(ms.ParWrMode, 0);
  EXPECT_EQ(ms.WrParText, QStringLiteral("Температура минимальная"));
}

TEST_F(ModbusFixture, PageAnswersThroughTheDispatcher) {
  sim::IdentSpec id;
  id.serN = 77;
  dev.SetIdent(id);
  settings.SetChecked(SR::cbModem_MB, true);
  sender.SendFrameNewP(true, devlink::kModeNewCor, QByteArray::fromHex("8000"));
  Pump();
  EXPECT_EQ(nl.ReplyOkNewP, 1);
  EXPECT_EQ(nl.RxBlock.size(), 528);
  EXPECT_EQ(static_cast<quint8>(nl.RxBlock[76]), 77);
  EXPECT_FALSE(sender.tRSV_ToutC.IsActive());
  dev.absentPages << 5;
  // The low byte of the request is the page, here the absent page 5. A short answer must also
  // empty RxBlock, or the block of page 0 would pass for this page.
  sender.SendFrameNewP(true, devlink::kModeNewCor, QByteArray::fromHex("8005"));
  Pump();
  EXPECT_EQ(nl.ShortAnsNewP, 1);
  EXPECT_TRUE(nl.RxBlock.isEmpty());
}

}  // namespace
