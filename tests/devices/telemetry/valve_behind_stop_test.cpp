#include "devices/uvor_fixture.h"
#include "link/new_sender.h"
#include "valve_fixture.h"

namespace {

using valvetest::ValveFrame;

// The valve of a telemetry module behind the uVor: the link belongs to the module only while
// the uVor's modem is stopped, so the window renews the stop before it runs out.
class ValveBehindStop : public uvortest::UvorFixture {
 protected:
  void SetUp() override {
    valvetest::SetUpValve(ctx, behind, open);
    behind.telemetry.nowMs = [this] { return time.NowMs(); };
    OnWrite([this](const QByteArray& b) {
      valvetest::NoteValveFrame(frames, b, time.NowMs());
      if (b.startsWith("iQZM") && quint8(b[31]) == 207) secondsLeftAtStop << ex().ModemSecLeft;
    });
    for (auto* t : {&win.tStep, &win.tRdSostTap, &win.tWrUprTap, &win.tUprTapStop,
                    &ctx.Part<devlink::NewSender>().tRSV_ToutC})
      time.Watch(*t);
    ex().ModemPauseOn = 1;
    ex().ModemSecLeft = 4;  // the stop of an earlier exchange runs out
  }
  int Stops() const { return int(RequestCodes().count(207)); }

  devices::UpTapWindow& win = ctx.Part<devices::UpTapWindow>();
  QList<ValveFrame> frames;
  QList<quint16> secondsLeftAtStop;
  bool open = false;
};

TEST_F(ValveBehindStop, TheStopIsRenewedWhileTheValveIsWatched) {
  behind.telemetry.valveMoveMs = 40000;
  ASSERT_TRUE(params::CorMenuCommand(ctx, QStringLiteral("bUpTap_On")));
  ASSERT_TRUE(time.Run([this] { return !open; }, 200000));
  EXPECT_TRUE(behind.telemetry.valveOpen);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("КЛАПАН - открыт")});
  EXPECT_EQ(Stops(), 2) << "the stop before the run and one renewal";
  ASSERT_EQ(secondsLeftAtStop.size(), 2);
  EXPECT_LT(secondsLeftAtStop[1], 5) << "renewed when under 5 s were left";
  EXPECT_GT(secondsLeftAtStop[1], 0) << "before the uVor took the line back";
  EXPECT_EQ(ex().ModemCmdFailed, 0);
  EXPECT_GE(frames.size(), 3);
}

TEST_F(ValveBehindStop, AFailedStopEndsTheRun) {
  dev.faults.silent = true;
  ASSERT_TRUE(params::CorMenuCommand(ctx, QStringLiteral("bUpTap_On")));
  ASSERT_TRUE(time.Run([this] { return !open; }, 200000));
  EXPECT_EQ(ctx.Part<devices::ValveRunState>().ValveStopFail, 1);
  EXPECT_EQ(behind.modbusFrames, 0) << "nothing reached the module";
  EXPECT_EQ(behind.telemetry.valveCommands, 0);
}

}  // namespace
