/*
 * Opens the real telemetry windows by menu commands and a grid click, while a simulated module
 * answers on an in-process link. The call that opens a modal window returns only when that window
 * has closed, so each test arms a timer first and acts from inside the window's event loop. Texts
 * to be checked are copied out before the window goes.
 */
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QtEndian>

#include <QTableView>

#include "devices/telemetry/tm_cur_met_state.h"
#include "devices/telemetry/ui/sensor_state_window.h"
#include "devices/telemetry/ui/tm_windows.h"
#include "params/ui/correct_window.h"
#include "devices/telemetry/ui/valve_window.h"
#include "link/new_sender.h"
#include "shell/settings_record.h"
#include "support/paged_sim_link.h"
#include "support/screen_reader.h"
#include "support/screenshot.h"
#include "support/temp_home.h"
#include "valve_fixture.h"

namespace {

// The telemetry windows on the screen, opened through their hooks, with the module on the
// in-process link and the program's own timers.
class TmWindowsTest : public ::testing::Test {
 protected:
  // SetUpValve installs hooks that run the valve window's core without a widget, so TmWindows has
  // to be created after it for the real windows to come up. The port is opened last, once the
  // settings name it.
  void SetUp() override {
    ctx.Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::pRSV_nRS, QStringLiteral("COM1"));
    ctx.Part<shell::SettingsRecord>().SetChecked(shell::SettingsRecord::cbModem_MB, true);
    valvetest::SetUpValve(ctx, sim.dev, unused);
    windows = std::make_unique<devices::TmWindows>(ctx, nullptr);  // the windows in place of the test's hooks
    ctx.Part<devlink::NewSender>().tRSV_ToutC.SetManual(false);
    ASSERT_TRUE(ctx.Part<devlink::NewSender>().InitPortNewP());
  }

  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  testsupport::PagedSimLink sim{ctx};
  bool unused = false;
  std::unique_ptr<devices::TmWindows> windows;
};

TEST_F(TmWindowsTest, TheVolumeButtonRunsTheCurrentValuesWindowToItsEnd) {
  // Each register gets its own value, from 31 in 0x0400 to 36 in 0x044C, so the 36 expected in
  // leVsum_2 can only come from the last one. Equal values would hide a mix-up.
  for (int b = 0; b < 6; ++b) {
    QByteArray v(4, '\0');
    qToLittleEndian(quint32(31 + b), v.data());
    const quint16 regs[] = {0x0400, 0x0402, 0x0418, 0x041A, 0x0448, 0x044C};
    sim.dev.telemetry.SetBytes(regs[b], v);
  }
  bool closedByItself = true;
  // The menu command below blocks, so a window that never ended would hang the test. After 10 s
  // the guard closes it and clears the flag, which turns the hang into a failed check.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    closedByItself = false;
    if (auto* w = QApplication::activeModalWidget()) w->close();
  });
  guard.start(10000);
  ASSERT_TRUE(params::CorMenuCommand(ctx, QStringLiteral("bRdCurV")));  // returns when the window has closed
  EXPECT_TRUE(closedByItself);
  EXPECT_EQ(ctx.Part<params::CorrectRecord>().Text(QStringLiteral("leVsum_2")), QStringLiteral("36"));
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST_F(TmWindowsTest, TheValveWindowShowsTheStateItRead) {
  sim.dev.telemetry.valveOpen = true;
  QString state, stateName, stateDescription, title;
  // Armed before the menu command, which does not return while the window is up. The delay gives
  // the link time to fetch the state.
  QTimer::singleShot(1500, [&] {
    auto* w = qobject_cast<devices::TfUpTap*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    auto* label = w->findChild<QLabel*>(QStringLiteral("stSostTap"));
    ASSERT_NE(label, nullptr);
    state = label->text();
    stateName = ScreenReaderText(label, QAccessible::Name);
    stateDescription = ScreenReaderText(label, QAccessible::Description);
    title = w->windowTitle();
    SaveScreenshot(*w, QStringLiteral("TfUpTap"));
    w->close();
  });
  ASSERT_TRUE(params::CorMenuCommand(ctx, QStringLiteral("bSostTap")));
  EXPECT_EQ(state, QStringLiteral("открыт"));
  EXPECT_EQ(stateName, QStringLiteral("открыт"));
  EXPECT_EQ(stateDescription, QStringLiteral("состояние клапана"));
  EXPECT_EQ(title, QStringLiteral("Управление клапаном"));
  EXPECT_EQ(ctx.Part<devices::ValveRunState>().ValveActive, 0) << "closing the window ends the run";
}

// A click on the parameter grid of the parameters window opens the sensor state window with
// the state registers last read.
TEST_F(TmWindowsTest, AClickOnTheParameterGridOpensTheSensorState) {
  auto& cor = ctx.Part<params::CorrectRecord>();
  cor.SetText(params::lAn_Sens, QStringLiteral("AB"));
  // 0x2 is 1 << 1, so only bit 1 is set; bit 0 belongs to row 1 of the table and bit 1 to row 2.
  ctx.Part<devices::TmCurMetState>().TmStateCur = 0x2;
  params::TCorrect window(ctx);
  auto* grid = window.findChild<QTableView*>(QStringLiteral("sgParMetTM"));
  ASSERT_NE(grid, nullptr);
  QString second;
  bool sensorState = false;
  QTimer::singleShot(500, [&] {
    auto* w = qobject_cast<devices::TfSostVTM*>(QApplication::activeModalWidget());
    sensorState = w != nullptr;
    if (!w) return;
    auto* an = w->findChild<QTableView*>(QStringLiteral("sgAnal"));
    second = an ? an->model()->index(2, 3).data().toString() : QString();
    w->close();
  });
  emit grid->clicked(grid->model()->index(1, 1));
  EXPECT_TRUE(sensorState);
  EXPECT_EQ(second, QStringLiteral("1")) << "bit 1 of the current state, row 2";
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

}  // namespace
