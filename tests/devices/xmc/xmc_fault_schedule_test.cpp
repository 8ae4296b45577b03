#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "devices/xmc/xmc_arc_file.h"
#include "devices/xmc/xmc_arc_read.h"
#include "devices/xmc/xmc_exchange.h"
#include "shell/byte_conv.h"
#include "xmc_fixture.h"

namespace {

constexpr quint32 kT0 = 762603330;

// Every exchange of the controller under seeded schedules of several faults at once: each
// run ends, and what the grids and the archive file hold is what the controller sent.
class XmcFaultSchedule : public xmctest::XmcFixture, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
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
    dev.damagedRecords = {int(rng.bounded(40)), int(rng.bounded(40))};
    dev.SetHoldingValue(0x0270, shell::DWordToStr4(9));
    port->SetPeer([this](const QByteArray& b) {
      sent.append({ctx.clock().Now(), b});
      Spoil();
      dev.Feed(b);
    });
  }
  // The faults of the next reply, drawn afresh for every frame sent.
  void Spoil() {
    auto one = [this](int percent) { return int(rng.bounded(100)) < percent ? 1 : 0; };
    dev.faults.noReply = one(10);
    dev.faults.badCrc = one(8);
    dev.faults.extraByte = one(5);
    dev.faults.shortReply = one(5);
    dev.faults.wrongAddress = one(5);
    dev.faults.split = one(30);
    dev.faults.exception = one(5) ? 0x06 : 0;
    dev.faults.exceptionCount = 1;
  }

  QRandomGenerator rng;
};

TEST_P(XmcFaultSchedule, EveryRunEndsAndOnlyWhatTheControllerSentIsKept) {
  ASSERT_TRUE(devices::CreateArcFileXMC(ctx, devices::ArcFileNameXMC(ctx)));
  for (int cmd = 1; cmd <= 16; ++cmd) {
    devices::StartRdCmd_XMC(ctx, cmd);
    EXPECT_FALSE(engine().IsOpen());
  }
  EXPECT_EQ(rec().Text(R::eSerNum), "4711") << "the serial number read is the controller's";
  const QString speed = rec().Text(R::cbSpeed);
  EXPECT_TRUE(speed == "19200" || speed.isEmpty()) << speed.toStdString();
  devices::StartArcRead_XMC(ctx, 0, 1, 0, 39);
  EXPECT_FALSE(engine().IsOpen());
  devices::StartPageRead_XMC(ctx, 0, 19);
  EXPECT_FALSE(engine().IsOpen());
  rec().SetText(R::seTmExx, "2");
  devices::StartWrCmd_XMC(ctx, 6);
  EXPECT_FALSE(engine().IsOpen());
  devices::CloseArcFileXMC(ctx);
  EXPECT_GT(Requests().size(), 16 + 40 + 20 + 1) << "the schedule spoiled replies, so requests were repeated";

  const QByteArray file = home.Read("XMC\\004711.xmc");
  for (int n = 0; n < 40; ++n) {
    const QByteArray slot = file.mid(devices::ArcFilePos(0, n), 96);
    const QString number = rec().sgCurArc().Cell(0, n + 1);
    const QString stamp = rec().sgCurArc().Cell(1, n + 1);
    if (slot.startsWith("yeI")) {
      EXPECT_FALSE(dev.damagedRecords.contains(n)) << "record " << n;
      EXPECT_EQ(slot.mid(32), dev.Record(0, n)) << "record " << n;
      EXPECT_EQ(number, QString::number(n));
    } else {
      EXPECT_TRUE(stamp.isEmpty()) << "record " << n << " shown but not stored";
    }
  }
  for (int n = 0; n < 20; ++n) {
    const QByteArray slot = file.mid(devices::ArcFilePos(3, n), 560);
    if (slot.startsWith("yeI")) {
      EXPECT_EQ(slot.mid(32), dev.AlarmPage(n)) << "page " << n;
    }
  }
  if (st().XmcReplyOk && !st().XmcExcFlag) {
    EXPECT_EQ(dev.Holding(0x0250, 4).mid(4), shell::DWordToStr4(2));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, XmcFaultSchedule, ::testing::Range(1, 9));

}  // namespace
