/*
 * Long chains of exchanges are put through random faults drawn from a seed, and the results are
 * compared with the simulator's own data. Exact outcomes depend on the draws, so the checks are
 * rules that hold either way: a value is the controller's or was not taken, and a record shown in
 * the grid is also in the file. Frames pass through a peer that draws the faults before the
 * simulator sees them. Message boxes are answered after a random delay on the same virtual clock,
 * so they overlap later runs.
 */
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <utility>

#include "devices/xmc/ppar_xmc.h"
#include "devices/xmc/xmc_arc_file.h"
#include "devices/xmc/xmc_arc_read.h"
#include "devices/xmc/xmc_exchange.h"
#include "late_ui_port.h"
#include "shell/byte_conv.h"
#include "shell/codec1251.h"
#include "xmc_fixture.h"

namespace {

constexpr quint32 kT0 = 762603330;

// Every exchange of the controller under seeded schedules of several faults at once, with
// message boxes answered late: each run ends, and what the grids and the archive file hold is
// what the controller sent.
class XmcFaultSchedule : public xmctest::XmcFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The test parameter is the seed, and both the faults and the answer delays come from this one
    // generator, so a failing schedule can be run again.
    rng.seed(quint32(GetParam()));
    rec().SetText(R::eSerNum, "4711");
    for (int n = 0; n < 40; ++n)
      dev.SetRecord(0, n, shell::WordToStr2(quint16(n)) + shell::DWordToStr4(kT0 + 60 * quint32(n)) + QByteArray(4, char(n)));
    for (int n = 0; n < 20; ++n) {
      sim::XmcAlarmDay d;
      d.pageStamp = kT0 + 86400 * quint32(n);
      d.serial = 4711;
      dev.SetAlarmPage(n, d);
    }
    // The two draws may be equal, so a schedule has one or two damaged records.
    dev.damagedRecords = {int(rng.bounded(40)), int(rng.bounded(40))};
    // Code 9 is 19200, the only speed the checks accept apart from a blank.
    dev.SetHoldingValue(0x0270, shell::DWordToStr4(9));
    auto ui = std::make_unique<faultruns::LateUiPort>(*clock_, [this] { return int(rng.bounded(3000)); });
    // The plain pointer is taken before ownership moves to the context; the tests read the box
    // count and the messages through it.
    late = ui.get();
    ctx.SetUi(std::move(ui));
    // Frames are still logged with their times here. The faults have to be drawn before the frame
    // is fed, because feeding it is what makes the simulator answer.
    port->SetPeer([this](const QByteArray& b) {
      sent.append({ctx.clock().Now(), b});
      if (b.count('U') != b.size()) Spoil();  // not the wake-up preamble
      dev.Feed(b);
    });
  }
  // The faults of the next reply, drawn afresh for every frame sent; a forced exception
  // answers the next frame alone.
  void Spoil() {
    dev.faults = {};
    if (forcedException) {
      dev.faults.exception = std::exchange(forcedException, 0);
      return;
    }
    // The draw is 0 to 99, so one(10) is true for 0 to 9, ten times in a hundred.
    auto one = [this](int percent) { return int(rng.bounded(100)) < percent ? 1 : 0; };
    // The draws are independent, so one reply can carry several faults. All of them miss with a
    // chance of 0.90 * 0.92 * 0.95^4 * 0.70, about 0.47, so roughly half of the replies come
    // through untouched.
    dev.faults.noReply = one(10);
    dev.faults.badCrc = one(8);
    dev.faults.extraByte = one(5);
    dev.faults.shortReply = one(5);
    dev.faults.wrongAddress = one(5);
    dev.faults.split = one(30);
    dev.faults.exception = one(5) ? 0x06 : 0;
    const sim::XmcFaults& f = dev.faults;
    // A split reply is counted too, although it can still be put together and accepted.
    if (f.noReply || f.badCrc || f.extraByte || f.shortReply || f.wrongAddress || f.split || f.exception) ++spoiled;
  }

  QRandomGenerator rng;
  faultruns::LateUiPort* late = nullptr;
  int forcedException = 0;
  int spoiled = 0;  // replies the schedule spoiled
};

TEST_P(XmcFaultSchedule, EveryRunEndsAndOnlyWhatTheControllerSentIsKept) {
  // The file has to be open before the reads, as records are stored only while it is.
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, devices::ArcFileNameXMC(ctx)));
  rec().SetText(R::seTmExx, "2");
  forcedException = 0x06;  // the write's exception box comes up while the reads run
  // The forced exception meets the first frame of this write, which ends the step, so the value 2
  // must never reach the register.
  Run([&] { devices::StartWrCmd_XMC(ctx, 6); });
  for (int cmd = 1; cmd <= 16; ++cmd) {
    Run([&] { devices::StartRdCmd_XMC(ctx, cmd); });
    EXPECT_FALSE(engine().IsOpen());
  }
  EXPECT_EQ(rec().Text(R::eSerNum), "4711") << "the serial number read is the controller's";
  const QString speed = rec().Text(R::cbSpeed);
  // A blank means that every try of that read failed; a spoiled reply must not leave some other
  // speed behind.
  EXPECT_TRUE(speed == "19200" || speed.isEmpty()) << speed.toStdString();
  Run([&] { devices::StartArcRead_XMC(ctx, 0, 1, 0, 39); });
  EXPECT_FALSE(engine().IsOpen());
  Run([&] { devices::StartPageRead_XMC(ctx, 0, 19); });
  EXPECT_FALSE(engine().IsOpen());
  RunOut();
  EXPECT_EQ(late->open, 0) << "every box was answered";
  EXPECT_TRUE(late->messages.contains("Err: 06-Ведомый занят обработкой команды. Ведущий должен повторить сообщение позже, когда   Ведомый освободится."))
      << late->messages.join('|').toStdString();
  // Closing comes before the file is read back for the comparison.
  devices::CloseArcFileXMC(ctx);
  EXPECT_GT(spoiled, 0) << "the schedule spoiled replies";

  const QByteArray file = home.Read("XMC\\004711.xmc");
  for (int n = 0; n < 40; ++n) {
    // 96 bytes are the 32 of the heading and the 64 of an operative record.
    const QByteArray slot = file.mid(devices::ArcFilePos(0, n), 96);
    const QString number = rec().sgCurArc().Cell(0, n + 1);
    const QString stamp = rec().sgCurArc().Cell(1, n + 1);
    if (slot.startsWith("yeI")) {
      EXPECT_FALSE(dev.damagedRecords.contains(n)) << "record " << n;
      EXPECT_EQ(slot.mid(32), dev.Record(0, n)) << "record " << n;
      EXPECT_EQ(number, QString::number(n));
    } else {
      // A slot that was not filled must go with a blank row, so the grid cannot show a record the
      // file lacks.
      EXPECT_TRUE(stamp.isEmpty()) << "record " << n << " shown but not stored";
    }
  }
  for (int n = 0; n < 20; ++n) {
    // 560 bytes are the 32 of the heading and the 528 of a page. Slots without the yeI mark are
    // not checked, since a page may have failed on all its tries.
    const QByteArray slot = file.mid(devices::ArcFilePos(3, n), 560);
    if (slot.startsWith("yeI")) {
      EXPECT_EQ(slot.mid(32), dev.AlarmPage(n)) << "page " << n;
    }
  }
  EXPECT_EQ(dev.Holding(0x0250, 4).mid(4), shell::DWordToStr4(0)) << "the refused write is not stored";
}

TEST_P(XmcFaultSchedule, TheParameterSetRunsEndAndKeepOnlyWhatTheControllerSent) {
  // The version text has to contain TavoLA, otherwise the read of the version would end in a
  // version error.
  dev.SetInput(0x0004, shell::ToCp1251(QStringLiteral("TavoLA-TM-C")));
  dev.SetHoldingValue(0x0020, QByteArray::fromHex("00050007").leftJustified(32, '\0'));
  // A text that is no number shows afterwards whether the serial number was really read.
  rec().SetText(R::eSerNum, "X");
  auto runParSet = [this](quint8 kind) {
    st().XmcStopReq = 0;
    st().XmcDlgKind = kind;
    // The kind has to be set before this object is built, because building it is all that starts
    // the run.
    devices::PParXMCRun run(ctx);
    // The limit is an hour of virtual time counted from now, so a run that hangs fails the test
    // and does not block it.
    clock_->RunUntil([&] { return run.Closed(); }, clock_->Elapsed() + 3600000);
    EXPECT_TRUE(run.Closed()) << "the run does not end";
    RunOut();
  };
  runParSet(devices::kXmcRead);
  EXPECT_FALSE(engine().IsOpen());
  const QString serial = rec().Text(R::eSerNum);
  EXPECT_TRUE(serial == "X" || serial == "4711") << serial.toStdString();
  const QString speed = rec().Text(R::cbSpeed);
  EXPECT_TRUE(speed == "19200" || speed.isEmpty()) << speed.toStdString();
  if (serial == "4711") {
    // The length of 6 is given explicitly so that the closing zero byte takes part in the
    // comparison.
    const QByteArray slot = home.Read("XMC\\004711.xmc").mid(int(devices::XmcTrailerPos(0)), 6);
    EXPECT_EQ(slot, QByteArray("$4711\0", 6)) << "the trailer holds the serial number read";
  }

  // The read may have failed and left X, and a write without a serial number sends nothing.
  rec().SetText(R::eSerNum, "4711");
  rec().SetText(R::lePass, "1");
  rec().SetText(R::cbSpeed, "19200");
  // One value for all four settings lets a single check serve the four registers below.
  for (R::Id id : {R::seOperUexx, R::seOperUbat, R::seTmExx, R::seTmEbat}) rec().SetText(id, "4");
  runParSet(devices::kXmcWrite);
  EXPECT_FALSE(engine().IsOpen());
  EXPECT_EQ(late->open, 0) << "every box was answered";
  for (quint16 reg : {0x0230, 0x0240, 0x0250, 0x0260}) {
    // Offset 4 steps over the serial number that leads the data. A refused or lost write leaves 0
    // and an accepted one 4; anything else would be a damaged value.
    const quint32 v = shell::Str4ToDWord(dev.Holding(reg, 4), 4);
    EXPECT_TRUE(v == 0 || v == 4) << "register " << reg << " holds " << v;
  }
}

// The end of the range is not included, so the seeds are 1 to 8. Test names carry the index, so
// the name ending in 0 belongs to seed 1.
INSTANTIATE_TEST_SUITE_P(Seeds, XmcFaultSchedule, ::testing::Range(1, 9));

}  // namespace
