/*
 * Runs the program's Modbus client over a pseudo-terminal pair against a libmodbus server, so that
 * framing, CRC and register layout are checked by an implementation the program does not share.
 * Bytes from the port pass through NewProtocolReceive into RxBufNewP, and ReplyDispatch decides
 * when they form a complete reply. The first two tests use Exchange to send a frame and look at
 * the raw answer. The last one installs the parameter handlers and follows a read, a write and an
 * exception up to the decoded state. Set-up order matters: the peer must be listening and the
 * settings and handlers in place before the port is opened.
 */
#include <gtest/gtest.h>

#include "link/classic_link.h"
#include "link/crc16.h"
#include "link/handlers.h"
#include "link/modbus_exceptions.h"
#include "link/new_link.h"
#include "link/new_link_hooks.h"
#include "link/new_receive.h"
#include "link/new_sender.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/modbus_frames.h"
#include "params/modbus_hooks.h"
#include "params/modbus_par.h"
#include "params/modbus_par_state.h"
#include "params/model_profile.h"
#include "support/libmodbus_server.h"
#include "support/pty_pair.h"
#include "shell/byte_conv.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

class ModbusPeer : public ::testing::Test {
 protected:
  using SR = shell::SettingsRecord;

  void SetUp() override {
    const QString b = home.Path("peerside");
    ASSERT_TRUE(pair.Start(home.Path("Ports/COM1"), b)) << "socat made no pair";
    // canonicalFilePath resolves the link to the real device and gives an empty string for a path
    // that does not exist, so the pair has to be started first.
    server = std::make_unique<testsupport::LibModbusServer>(QFileInfo(b).canonicalFilePath(),
                                                            testsupport::LibModbusMap{0, 0, 3000, 0, 0});
    ASSERT_TRUE(server->Start());

    auto& s = ctx.Part<SR>();
    s.SetText(SR::pRSV_nRS, QStringLiteral("COM1"));
    s.SetText(SR::pRSV_Speed, QStringLiteral("115200"));
    s.SetChecked(SR::cbModem_MB, true);  // no wake-up preamble: the peer is a plain Modbus server
    ctx.Part<devlink::ClassicLink>().WaitWrMs = 0;
    auto& h = ctx.Part<devlink::Handlers>();
    h.NewCorActive = [] { return true; };
    h.NewProtocolReceive = [this](const QByteArray& c) { devlink::NewProtocolReceive(ctx, c); };
    ctx.Part<devlink::NewLinkHooks>().ReplyDispatch = [this] {
      // Five bytes is the shortest reply accepted: address, function, exception code and two CRC
      // bytes. Returning false leaves a partial reply waiting for its remaining chunks.
      if (nl.RxBufNewP.size() < 5 || !devlink::EndsWithCrc16(nl.RxBufNewP)) return false;
      answer = nl.RxBufNewP;
      // A complete reply has to stop the reply timer, otherwise its expiry would count as a
      // missing answer.
      sender.StopToutC();
      return true;
    };
    ASSERT_TRUE(sender.InitPortNewP()) << home.ui().messages.join("; ").toStdString();
  }
  // Also runs when an assertion in SetUp fails, so server may still be null here; resetting a null
  // pointer does nothing. The program's end is closed before the server goes.
  void TearDown() override {
    ctx.Part<devlink::SerialFacade>().ClosePortRS();
    server.reset();
  }
  // Clears the previous answer first, so the wait cannot be satisfied by an old reply. Returns an
  // empty array when nothing valid arrives within 3 seconds.
  QByteArray Exchange(const QByteArray& frame) {
    answer.clear();
    EXPECT_TRUE(sender.SendFrameNewP(true, devlink::kModeModbus, frame));
    WaitFor([&] { return !answer.isEmpty(); }, 3000);
    return answer;
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  devlink::NewSender& sender = ctx.Part<devlink::NewSender>();
  devlink::NewLink& nl = ctx.Part<devlink::NewLink>();
  PtyPair pair;
  std::unique_ptr<testsupport::LibModbusServer> server;
  QByteArray answer;
};

TEST_F(ModbusPeer, ReadsAndWritesRegistersOfAnIndependentServer) {
  // Eight bytes, hence four registers: the corrector number takes 1024 and 1025, the float 1026
  // and 1027.
  const QByteArray value = shell::DWordToStr4(4711) + shell::SingleToStr4(-7.25f);
  server->SetBytes(1024, value);
  const QByteArray rd = Exchange(params::ModbusReadFrame(1, 1024, 4));
  ASSERT_FALSE(rd.isEmpty()) << "no answer";
  EXPECT_EQ(rd.left(3), QByteArray::fromHex("010308"));
  EXPECT_EQ(rd.mid(3, 8), value);

  const QByteArray field = shell::SingleToStr4(41.5f);
  const QByteArray ack = Exchange(params::ModbusWriteFrame(1, 1040, 4711, field));
  // The acknowledgement repeats the start register, 1040 = 0x0410, and the register count 4, which
  // covers the number as well as the field.
  EXPECT_EQ(ack, devlink::AddCrc16(QByteArray::fromHex("011004100004")));
  EXPECT_EQ(server->Bytes(1040, 4), shell::DWordToStr4(4711) + field);

  const QByteArray text = params::ModbusTextField(QStringLiteral("Облгаз"));
  EXPECT_EQ(Exchange(params::ModbusWriteFrame(1, 64, 4711, text)).mid(4, 2), QByteArray::fromHex("0012"))
      << "a text write is 18 registers";
  // The number fills registers 64 and 65, so the text starts at 66. Its 32 bytes are 16 registers,
  // which with the number gives the 18 acknowledged above.
  EXPECT_EQ(server->Bytes(66, 16), text);
}

TEST_F(ModbusPeer, ExceptionOfAnUnknownFunctionReachesTheTable) {
  const QByteArray exc = Exchange(devlink::AddCrc16(QByteArray::fromHex("0141")));
  ASSERT_EQ(exc.size(), 5) << "no exception answer";
  // An exception reply returns the function code with its top bit set: 0x41 | 0x80 = 0xC1. The
  // exception code follows in byte 2.
  EXPECT_EQ(static_cast<quint8>(exc[1]), 0xC1);
  const int row = devlink::ModbusErrIndex(static_cast<quint8>(exc[2]));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(devlink::ModbusExceptionText(row), QStringLiteral("01-Принятый код функции не может быть обработан."));
}

// The parameter exchange of the Modbus corrector line, answered by libmodbus.
TEST_F(ModbusPeer, ParameterExchangeReachesTheRecordAndTheExceptionTable) {
  params::RegisterModbusHandlers(ctx);
  ctx.Part<params::ModelProfile>().NewCorFlag = 1;
  // The write below must carry this number as the integer 4711, so the leading zeros have no
  // effect on it.
  ctx.Part<params::CorrectRecord>().SetText(QStringLiteral("StaticText1"), QStringLiteral("004711"));
  QStringList shown;
  ctx.Part<params::ModbusHooks>().ShowOneParam = [&](int id, const QString& t, quint8, int) {
    shown << QString::number(id) + "=" + t;
  };
  auto& ms = ctx.Part<params::ModbusParState>();
  server->SetBytes(1024, shell::DWordToStr4(4711) + shell::SingleToStr4(-7.25f));
  ASSERT_TRUE(params::SendModbusRdPar(ctx, 33));
  ASSERT_TRUE(WaitFor([&] { return !shown.isEmpty(); }, 3000)) << "no decoded answer";
  EXPECT_EQ(shown, QStringList{QStringLiteral("33=-7.25")});

  ctx.Part<devlink::ClassicLink>().OneParBusy = 1;
  // The wait takes the value 1 as completion, so the flag is zeroed before each request that is
  // awaited through it.
  ms.ModParDone = 0;
  ASSERT_TRUE(params::BuildParamWriteRequest(ctx, 32, QStringLiteral("41.5")));
  ASSERT_TRUE(WaitFor([&] { return ms.ModParDone == 1; }, 3000)) << "no acknowledgement";
  EXPECT_EQ(server->Bytes(1040, 4), shell::DWordToStr4(4711) + shell::SingleToStr4(41.5f));
  EXPECT_EQ(ms.ExchStopFlag, 0);

  ms.ModParDone = 0;
  ASSERT_TRUE(sender.SendFrameNewP(true, devlink::kModeModbus, devlink::AddCrc16(QByteArray::fromHex("0141"))));
  ASSERT_TRUE(WaitFor([&] { return ms.ModParDone == 1; }, 3000)) << "no exception answer";
  EXPECT_EQ(ms.ModExcCode, MODBUS_EXCEPTION_ILLEGAL_FUNCTION);
  EXPECT_EQ(ms.ModExcIndex, 1);
  // ModParDone becomes 1 after an acknowledgement and after an exception alike; ExchStopFlag tells
  // them apart, 0 for the former and 1 for the latter.
  EXPECT_EQ(ms.ExchStopFlag, 1);
}

}  // namespace
