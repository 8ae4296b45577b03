#include <QElapsedTimer>
#include <gtest/gtest.h>

#include "archives/classic/archive_state.h"
#include "archives/classic/read_run.h"
#include "archives/classic/registration.h"
#include "archives/classic/version_check.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/params_register.h"
#include "shell/settings_record.h"
#include "support/pty_pair.h"
#include "support/temp_home.h"

// Mended: a read-all run over the real serial path (QSerialPort on the pseudo-terminal that
// tavo-sim serves the demo corrector on, linked as COM1) whose simulator ends while the
// hourly archive is read. The run ends at once with what it read still in the grids, the
// person is told, and the dead terminal costs no processor time.
TEST(HangUpRun, SimulatorEndedDuringTheRunEndsItKeepingWhatItRead) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  params::RegisterParams(ctx);
  archives::RegisterArchives(ctx);
  auto& settings = ctx.Part<shell::SettingsRecord>();
  settings.SetText("ComboBox_nRS232", "COM1");
  settings.SetText("ComboBox1", "19200");
  settings.SetText("eTM_WaitWr", "0");
  ServingProcess simulator;
  ASSERT_TRUE(
      simulator.Serve(TAVO_SIM_EXE, {"--link", home.Path("Ports/COM1"), "--baud", "19200", "--demo-data"}));
  auto& A = ctx.Part<archives::ArchiveState>();
  auto& L = ctx.Part<devlink::ClassicLink>();
  const auto& hourGrid = ctx.Part<params::CorrectRecord>().Grid("StringGrid6");

  archives::StartRdCor(ctx, 0);
  ASSERT_TRUE(WaitFor([&] { return A.rdWr.open; }, 10000)) << home.ui().messages.join("; ").toStdString();
  archives::RdWrYes(ctx);
  ASSERT_TRUE(WaitFor([&] { return L.ReqKind == 3 && hourGrid.RowCount() > 2; }, 10000)) << "hourly records came";
  simulator.kill();
  ASSERT_TRUE(simulator.waitForFinished(3000));

  const double cpuBefore = ProcessCpuSeconds();
  QElapsedTimer wall;
  wall.start();
  EXPECT_TRUE(WaitFor([&] { return !A.rdWr.running; }, 1000)) << "the run ends at once";
  WaitFor([] { return false; }, 1500);
  const double share = (ProcessCpuSeconds() - cpuBefore) / (double(wall.elapsed()) / 1000.0);
  EXPECT_LT(share, 0.2) << "processor time over wall time after the hang-up";
  EXPECT_FALSE(L.RdAllRun);
  EXPECT_TRUE(A.rdWr.open);
  EXPECT_GT(hourGrid.RowCount(), 2);
  EXPECT_FALSE(ctx.Part<devlink::SerialFacade>().IsPortOpenRS());
  ASSERT_FALSE(home.ui().messages.isEmpty());
  const QString told = home.ui().messages.last();
  EXPECT_TRUE(told.startsWith(QStringLiteral("нет ответа от корректора!!!\nПорт COM1 ("))) << told.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral(", 19200 бод, адрес корректора 1\n")));
  EXPECT_TRUE(told.contains(QStringLiteral("Порт закрыт: связь с устройством оборвалась.")));
  EXPECT_TRUE(told.endsWith(QStringLiteral("Чтение остановлено; прочитанное до сих пор осталось в окне.")));
}
