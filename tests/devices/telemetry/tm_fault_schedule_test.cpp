#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QtEndian>

#include "devices/telemetry/tm_cur_met_state.h"
#include "devices/telemetry/tm_cur_met_window.h"
#include "late_ui_port.h"
#include "link/new_link.h"
#include "link/new_sender.h"
#include "shell/settings_record.h"
#include "support/paged_sim_link.h"
#include "support/temp_home.h"
#include "support/virtual_clock.h"
#include "valve_fixture.h"

namespace {

QByteArray LE32(quint32 v) {
  QByteArray b(4, '\0');
  qToLittleEndian(v, b.data());
  return b;
}

// The module's runs (volumes, measurements, the state reset and the valve command) under
// seeded schedules of several faults at once, with every message box answered late while the
// event loop and the clock run on: each run ends, and what the parameters window shows is
// what the module sent.
class TmFaultSchedule : public ::testing::TestWithParam<int> {
 protected:
  static constexpr qint64 kRunLimitMs = 600000;

  void SetUp() override {
    rng.seed(quint32(GetParam()));
    auto clock = std::make_unique<testsupport::VirtualClock>();
    clock_ = clock.get();
    ctx.SetClock(std::move(clock));
    auto ui = std::make_unique<faultruns::LateUiPort>(*clock_, [this] { return int(rng.bounded(3000)); });
    late = ui.get();
    ctx.SetUi(std::move(ui));
    ctx.Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::pRSV_nRS, QStringLiteral("COM1"));
    ctx.Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::cbModem_MB, true);
    ctx.Part<devlink::NewSender>().tRSV_ToutC.SetManual(false);
    valvetest::SetUpValve(ctx, sim.dev, valveOpen);
    auto& h = ctx.Part<devices::TmHooks>();
    h.ShowCurMet_TM = [this] {
      curMetOpen = true;
      ctx.Part<devices::TmCurMetWindow>().Init();
    };
    h.CloseCurMet_TM = [this] { curMetOpen = false; };
    module.nowMs = [this] { return clock_->Elapsed(); };
    module.valveMoveMs = 7000;
    sim.dev.faults.schedule = [this](int, sim::PagedRequest, sim::PagedReplyFaults& f) { Spoil(f); };
    for (int b = 0; b < 6; ++b) module.SetBytes(kVolumeRegs[b], LE32(700u + 13u * b) + LE32(1));
    for (int s = 0; s < 9; ++s) module.SetSlotFloat(s, 20.5f + float(s));
    module.SetSlotBytes(32, LE32(0x00040005u));
    module.SetSlotBytes(35, LE32(0x00800002u));
  }
  // The faults of one reply, drawn afresh: silence, a wrong CRC, an exception, a short
  // measurement and a split; now and then the module stays silent for several requests.
  void Spoil(sim::PagedReplyFaults& f) {
    const auto chance = [this](int percent) { return int(rng.bounded(100)) < percent; };
    f.silence = f.silence || chance(12);
    f.badCrc = chance(10);
    if (chance(30)) f.split = {int(rng.bounded(1, 6)), int(rng.bounded(1, 20))};
    if (chance(6)) sim.dev.faults.exception = 0x06;
    if (chance(10)) module.shortMeasurement = 1;
    if (chance(4)) sim.dev.faults.noReply = 8;
    if (f.silence || f.badCrc || !f.split.isEmpty()) ++spoiled;
  }
  // A button of the telemetry panel, then the clock runs until the window has closed. The
  // current-values window stays open after a request the link gave up on, until the person
  // closes it: then no request may be in flight and no box open. The valve window always
  // closes by itself.
  void Press(const char* button, bool& open, bool closesItself) {
    ctx.Part<params::ParamState>().CorAccessLevel = 1;
    ASSERT_TRUE(params::CorMenuCommand(ctx, QString::fromLatin1(button)));
    if (clock_->RunUntil([&] { return !open; }, clock_->Elapsed() + kRunLimitMs)) return;
    EXPECT_FALSE(closesItself) << button << " does not end";
    EXPECT_FALSE(ctx.Part<devlink::NewSender>().tRSV_ToutC.IsActive()) << button << ": a request is still in flight";
    EXPECT_EQ(late->open, 0);
    ctx.Part<devices::TmCurMetWindow>().KeyDown(121);
    ctx.Part<devices::UpTapWindow>().Closed();
    open = false;
  }

  static constexpr quint16 kVolumeRegs[6] = {0x0400, 0x0402, 0x0418, 0x041A, 0x0448, 0x044C};
  QRandomGenerator rng;
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  testsupport::VirtualClock* clock_ = nullptr;
  faultruns::LateUiPort* late = nullptr;
  testsupport::PagedSimLink sim{ctx};
  sim::TelemetryModule& module = sim.dev.telemetry;
  params::CorrectRecord& rec = ctx.Part<params::CorrectRecord>();
  bool curMetOpen = false;
  bool valveOpen = false;
  int spoiled = 0;
};

TEST_P(TmFaultSchedule, EveryRunEndsAndOnlyWhatTheModuleSentIsShown) {
  const char* edits[] = {"leVh_1", "leVh_2", "leVd_1", "leVd_2", "leVsum_1", "leVsum_2"};
  const auto& tm = ctx.Part<devices::TmCurMetState>();
  for (int round = 0; round < 3; ++round) {
    Press("bRdCurV", curMetOpen, false);
    for (int b = 0; b < 6; ++b) {
      const QString shown = rec.Text(QString::fromLatin1(edits[b]));
      EXPECT_TRUE(shown.isEmpty() || shown == QString::number(700 + 13 * b)) << edits[b] << " " << shown.toStdString();
    }
    Press("BitBtn1", curMetOpen, false);
    const auto& sens = rec.Grid(QStringLiteral("sgMetSens_TM"));
    for (int r = 1; r <= 9; ++r) {
      const QString shown = sens.Cell(2, r);
      EXPECT_TRUE(shown.isEmpty() || shown.toDouble() == 19.5 + r) << r << " " << shown.toStdString();
    }
    EXPECT_TRUE(tm.TmStateCur == 0 || tm.TmStateCur == 0x00040005u) << tm.TmStateCur;

    qsizetype before = late->messages.size();
    Press("bEraseSost", curMetOpen, false);
    if (late->messages.mid(before).contains(QStringLiteral("Сброс состояния - OK!"))) {
      EXPECT_EQ(module.Bytes(0x0340, 2), QByteArray(4, '\0')) << "OK only for a reset the module made";
    }

    before = late->messages.size();
    Press("bUpTap_On", valveOpen, true);
    if (late->messages.mid(before).contains(QStringLiteral("КЛАПАН - открыт"))) {
      EXPECT_TRUE(module.valveOpen) << "the notice names a state the module reported";
    }

    module.SetSlotBytes(32, LE32(0x00040005u));
    module.SetSlotBytes(35, LE32(0x00800002u));
    module.valveOpen = false;
  }
  EXPECT_EQ(tm.TmCurVActive + tm.TmCurMetActive + tm.TmClrStateActive, 0);
  EXPECT_EQ(ctx.Part<devices::ValveRunState>().ValveActive, 0);
  EXPECT_EQ(late->open, 0) << "every box was answered";
  EXPECT_GT(spoiled, 0) << "the schedule spoiled replies";
}

INSTANTIATE_TEST_SUITE_P(Seeds, TmFaultSchedule, ::testing::Range(1, 9));

}  // namespace
