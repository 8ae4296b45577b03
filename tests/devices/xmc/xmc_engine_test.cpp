/*
 * Single read and write commands are run through the exchange engine on virtual time against a
 * simulated controller. A command opens the engine window, sends its frame, repeats it on a
 * time-out or a bad reply, and closes with a status and an error text. Reads and writes treat a
 * Modbus exception differently: a write takes it as its answer, a read keeps trying. Faults are
 * set on the simulator before the run, and the sent list has to be cleared whenever a test counts
 * the frames of a second run.
 */
#include <gtest/gtest.h>

#include "devices/xmc/xmc_exchange.h"
#include "devices/xmc/xmc_frames.h"
#include "link/debug_dump.h"
#include "link/debug_log.h"
#include "link/new_sender.h"
#include "shell/byte_conv.h"
#include "xmc_fixture.h"

namespace {

using devices::StartRdCmd_XMC;
using devices::StartWrCmd_XMC;

class XmcEngineRun : public xmctest::XmcFixture {
 protected:
  // The times of the sends after the first, in ms from it.
  QList<qint64> SendOffsets() const {
    // An empty list gives an empty result, because the first element is only looked at inside the
    // loop. The first offset is 0 by definition.
    QList<qint64> out;
    const auto reqs = Requests();
    for (const auto& r : reqs) out << reqs.first().at.msecsTo(r.at);
    return out;
  }
};

TEST_F(XmcEngineRun, ReadsTheSerialNumberAndOneSensor) {
  Run([&] { StartRdCmd_XMC(ctx, 2); });
  EXPECT_EQ(rec().Text(R::eSerNum), "4711");
  EXPECT_EQ(st().XmcReplyOk, 1);
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(rec().Text(R::lErr), "---");
  EXPECT_EQ(st().XmcActive, 0) << "the window has closed";
  ASSERT_EQ(Requests().size(), 1);
  // Slave 01, function 03, start register 0000, four registers, then the CRC with its low byte
  // first.
  EXPECT_EQ(Requests()[0].bytes, QByteArray::fromHex("0103000000044409"));

  QByteArray floats;
  // The floats run from 0.25 to 2.00 and fill rows 3 to 10, so checking both ends shows that none
  // is missing or shifted.
  for (int i = 1; i <= 8; ++i) floats += shell::SingleToStr4(float(i) / 4);
  dev.SetInput(0x0350, floats);
  st().XmcSensorNo = 5;
  Run([&] { StartRdCmd_XMC(ctx, 17); });
  // Function 04 asks for 0x10 registers, which are 32 bytes and so the eight floats of one sensor.
  EXPECT_EQ(Requests().last().bytes, QByteArray::fromHex("010403500010F193"));
  EXPECT_EQ(rec().sgCurParam().Cell(6, 3), "0.2500");
  EXPECT_EQ(rec().sgCurParam().Cell(6, 10), "2.0000");
}

TEST_F(XmcEngineRun, ARepliedReadWhoseLengthAddressOrCrcIsWrongIsNeverTaken) {
  const std::pair<const char*, int sim::XmcFaults::*> faults[] = {
      {"one byte long", &sim::XmcFaults::extraByte},
      {"one byte short", &sim::XmcFaults::shortReply},
      {"bad CRC", &sim::XmcFaults::badCrc},
      {"another slave", &sim::XmcFaults::wrongAddress},
  };
  for (auto [what, fault] : faults) {
    // Offsets are taken from the first frame in the list, so frames of the previous fault have to
    // go.
    sent.clear();
    dev.faults = {};
    // The pointer to member picks the fault counter. A count of 100 outlasts the six sends, so no
    // good reply slips in at the end.
    dev.faults.*fault = 100;
    Run([&] { StartRdCmd_XMC(ctx, 2); });
    EXPECT_EQ(SendOffsets(), (QList<qint64>{0, 500, 1000, 1500, 2000, 2500})) << what << ": six sends 500 ms apart";
    EXPECT_EQ(st().XmcStatus, devices::kXmcExchangeError) << what;
    EXPECT_EQ(rec().Text(R::lErr), "Ошибка обмена") << what;
    EXPECT_EQ(rec().Text(R::eSerNum), "X") << what;
    EXPECT_EQ(st().XmcReplyOk, 0) << what;
  }
}

TEST_F(XmcEngineRun, TheRepeatCountCountsTheSends) {
  dev.faults.silent = true;
  // The setting includes the first send: 1 means no repeat at all, and 3 means the first frame and
  // two more.
  settings().SetText(SR::pRSV_Repeat, "1");
  Run([&] { StartRdCmd_XMC(ctx, 2); });
  EXPECT_EQ(Requests().size(), 1) << "the first time-out ends the exchange";
  EXPECT_EQ(st().XmcStatus, devices::kXmcExchangeError);

  sent.clear();
  settings().SetText(SR::pRSV_Repeat, "3");
  dev.faults.silent = false;
  // Two lost replies use up all but the last permitted send, so success here marks the exact
  // limit.
  dev.faults.noReply = 2;
  Run([&] { StartRdCmd_XMC(ctx, 2); });
  EXPECT_EQ(Requests().size(), 3) << "the third send is answered";
  EXPECT_EQ(st().XmcStatus, devices::kXmcOk);
  EXPECT_EQ(rec().Text(R::eSerNum), "4711");
}

TEST_F(XmcEngineRun, ASplitReplyIsCollected) {
  dev.faults.split = 1;
  Run([&] { StartRdCmd_XMC(ctx, 2); });
  // One request shows that the first part of the reply was kept until the rest came, and was not
  // rejected as too short.
  EXPECT_EQ(Requests().size(), 1);
  EXPECT_EQ(rec().Text(R::eSerNum), "4711");
}

TEST_F(XmcEngineRun, AMissingPortEndsTheRunWithThePortStatus) {
  // The port is gone before the start, so the run has to close itself without a frame or a
  // time-out to drive it.
  port->SetPresent(false);
  Run([&] { StartRdCmd_XMC(ctx, 2); });
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_EQ(st().XmcStatus, devices::kXmcPortError);
  EXPECT_EQ(rec().Text(R::lErr), "Ошибка порт RS");
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_EQ(st().XmcActive, 0);
}

TEST_F(XmcEngineRun, F10AndSpaceStopWithTheStopRequestTheButtonWithoutIt) {
  dev.faults.silent = true;
  struct Case {
    const char* what;
    std::function<void()> stop;
    int stopReq;
  };
  const Case cases[] = {
      {"F10", [this] { EXPECT_TRUE(engine().KeyDown(121)); }, 1},
      {"Space", [this] { EXPECT_TRUE(engine().KeyDown(32)); }, 1},
      {"stop button", [this] { engine().StopButton(); }, 0},
  };
  for (const Case& c : cases) {
    sent.clear();
    // The engine sets this flag on a key stop and the button leaves it alone, so a value from the
    // previous case would spoil the check.
    st().XmcStopReq = 0;
    // The hook is called while the engine window is being opened, which lets the test advance the
    // clock and stop the run from inside it. It holds the current case by reference and is
    // therefore set again on each pass.
    ui_->open = [&](const QString&, int) {
      clock_->Wait(600);  // the first send at 50 ms, the second at 550 ms
      EXPECT_EQ(Requests().size(), 2) << c.what;
      EXPECT_FALSE(engine().KeyDown(65)) << "other keys do nothing";
      c.stop();
      EXPECT_FALSE(engine().IsOpen()) << c.what;
    };
    Run([&] { StartRdCmd_XMC(ctx, 2); });
    EXPECT_EQ(st().XmcStatus, devices::kXmcStopped) << c.what;
    EXPECT_EQ(rec().Text(R::lErr), "Аварийный останов") << c.what;
    EXPECT_EQ(st().XmcStopReq, c.stopReq) << c.what;
    // A timer still running here would send another frame after the window had closed.
    EXPECT_FALSE(engine().tOutRS_TavoM.IsActive()) << c.what;
  }
}

TEST_F(XmcEngineRun, AnExceptionToAWriteEndsTheStepAndShowsItsText) {
  rec().SetText(R::eSerNum, "4711");
  rec().SetText(R::seOperUexx, "3");
  dev.faults.exception = 0x02;
  Run([&] { StartWrCmd_XMC(ctx, 4); });
  EXPECT_EQ(Requests().size(), 1) << "accepted after one send";
  EXPECT_EQ(st().XmcReplyOk, 1);
  EXPECT_EQ(st().XmcExcFlag, 1);
  EXPECT_EQ(st().XmcExcCode, 0x02);
  EXPECT_EQ(st().XmcExcIdx, 2);
  EXPECT_TRUE(messages().isEmpty()) << "the exception text comes a moment later";
  // The box is raised by work queued during the run, so what is left has to be run before the
  // messages are read.
  RunOut();
  EXPECT_EQ(messages(), QStringList{"Err: 02-Адрес данных, указанный в запросе, не доступен."});
}

TEST_F(XmcEngineRun, AnExceptionToAReadIsNeverTaken) {
  dev.faults.exception = 0x02;
  // Each repeat has to meet the exception again, so the count is set well above the six sends.
  dev.faults.exceptionCount = 100;
  Run([&] { StartRdCmd_XMC(ctx, 2); });
  EXPECT_EQ(Requests().size(), 6);
  EXPECT_EQ(st().XmcStatus, devices::kXmcExchangeError);
  EXPECT_EQ(st().XmcExcFlag, 0);
}

TEST_F(XmcEngineRun, AWriteGoesOutWithTheSerialNumberAndIsStored) {
  rec().SetText(R::eSerNum, "4711");
  rec().SetText(R::seTmExx, "4");
  Run([&] { StartWrCmd_XMC(ctx, 6); });
  EXPECT_EQ(st().XmcReplyOk, 1);
  EXPECT_EQ(st().XmcExcFlag, 0);
  // Four registers are eight bytes: the serial number first, then the value.
  EXPECT_EQ(dev.Holding(0x0250, 4), shell::DWordToStr4(4711) + shell::DWordToStr4(4));
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(XmcEngineRun, AWriteBeforeTheSerialNumberIsKnownSendsNothingAndEnds) {
  // The serial number leads the data of a write, so without one no frame can be built.
  Run([&] { StartWrCmd_XMC(ctx, 4); });
  EXPECT_TRUE(sent.isEmpty());
  EXPECT_EQ(messages(), QStringList{"Не определен серийный номер Tavo-TM-C!!!"});
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_EQ(st().XmcReplyOk, 0);
}

TEST_F(XmcEngineRun, TheDebuggerMasksThePasswordWrite) {
  // The hooks have to be bound before the run, or the log would not get its frames.
  devlink::BindDebugHooks(ctx);
  rec().SetText(R::eSerNum, "4711");
  rec().SetText(R::lePass, "1234");
  Run([&] { StartWrCmd_XMC(ctx, 0); });
  ASSERT_EQ(st().XmcReplyOk, 1);
  const QString log = ctx.Part<devlink::DebugLog>().Lines(devlink::DebugLog::Memo1).join('\n');
  // The serial number 4711 stays readable as 67 12 00 00, and just the four password bytes after
  // it are starred. Unmasked they would begin with D2 04, which is 1234 and is ruled out below.
  EXPECT_TRUE(log.contains("01 10 07 30 00 04 08 67 12 00 00 ** ** ** **")) << log.toStdString();
  EXPECT_FALSE(log.contains("D2 04")) << log.toStdString();
}

TEST_F(XmcEngineRun, TheEngineWindowShowsTheCommandAndTheStopHint) {
  QStringList opened;
  // The hook only notes the form name and its mode, so the command runs to its end without a real
  // window.
  ui_->open = [&](const QString& name, int mode) { opened << name + ":" + QString::number(mode); };
  Run([&] { StartRdCmd_XMC(ctx, 11); });
  EXPECT_EQ(opened, QStringList{"TfStepTavoM:1"});
  const auto& w = engine().Record();
  EXPECT_EQ(w.Text(devices::StepTavoMRecord::lBaner), "скорость обмена по Modbus");
  EXPECT_EQ(w.Text(devices::StepTavoMRecord::Label2), "Останов  - клавиша   \"F10\"  или \"Space\"");
  EXPECT_EQ(w.Caption(devices::StepTavoMRecord::TfStepTavoM), "Чтение/Запись");
}

}  // namespace
