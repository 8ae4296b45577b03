// The combined faults of one block over the real serial path: QSerialPort on a
// pseudo-terminal, the simulated corrector paced at 19200 baud in a thread of its own, real
// timers, the settings' write wait and a message box that stays open a second.
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "archives/classic/archive_state.h"
#include "archives/classic/read_run.h"
#include "archives/classic/registration.h"
#include "archives/classic/version_check.h"
#include "classic_fault_run.h"
#include "classic_schedule.h"
#include "link/link_register.h"
#include "link/serial_facade.h"
#include "params/correct_record.h"
#include "params/params_register.h"
#include "shell/settings_record.h"
#include "sim/demo_corrector.h"
#include "sim/paced_server.h"
#include "support/temp_home.h"

namespace {

using R = shell::SettingsRecord;

// Message boxes that stay open a second with the event loop running; ДА shortly after the
// reading window opens.
class SlowBoxes : public shell::RecordingUiPort {
 public:
  explicit SlowBoxes(shell::AppContext& ctx) : ctx_(ctx) {}
  void Message(const QString& text, Icon icon) override {
    RecordingUiPort::Message(text, icon);
    QEventLoop loop;
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  void OpenWindow(const QString& name, int mode) override {
    RecordingUiPort::OpenWindow(name, mode);
    if (name == QLatin1String("TRdWrCor")) ctx_.Defer([this] { archives::RdWrYes(ctx_); }, 300);
  }

 private:
  shell::AppContext& ctx_;
};

TEST(ClassicFaultRunsPty, ReadAllEndsUnderTheCombinedFaultsOfOneBlock) {
  testsupport::TempHome home;
  shell::AppContext& ctx = home.ctx();
  auto boxes = std::make_unique<SlowBoxes>(ctx);
  SlowBoxes& ui = *boxes;
  ctx.SetUi(std::move(boxes));

  sim::ClassicCorrector dev;
  sim::LoadDemoCorrector(dev);
  faultruns::OneBlockCombination combination;
  dev.faults.schedule = [&combination](int r, quint8 cmd, quint8 arg, sim::ReplyFaults& f) { combination(r, cmd, arg, f); };
  sim::PacedServer server(dev, 19200);
  QString error;
  ASSERT_TRUE(server.OpenPty(&error)) << error.toStdString();
  QDir().mkpath(home.Path("Ports"));
  ASSERT_TRUE(QFile::link(server.SlavePath(), home.Path("Ports/COM1")));
  std::atomic<bool> stop{false};
  std::thread serving([&] { server.Run(stop); });

  auto& settings = ctx.Part<R>();
  settings.SetText(R::SpinEdit4, QStringLiteral("700"));  // the reply time-out, ms
  for (R::Id box : {R::CheckBox2, R::CheckBox3, R::CheckBox4, R::CheckBox5}) settings.SetChecked(box, false);
  devlink::RegisterLink(ctx);
  params::RegisterParams(ctx);
  archives::RegisterArchives(ctx);
  auto& A = ctx.Part<archives::ArchiveState>();

  archives::StartRdCor(ctx, 0);
  const bool opened = QTest::qWaitFor([&] { return A.rdWr.open; }, 10000);
  const bool closed = opened && QTest::qWaitFor([&] { return !A.rdWr.open; }, 20000);
  stop = true;
  serving.join();

  ASSERT_TRUE(closed) << "the run stopped half-way";
  EXPECT_EQ(combination.Deliveries(), 4);
  EXPECT_EQ(ui.messages, QStringList{QStringLiteral(u"Внимание!!! Пришло сообщение о аварии корректора")});
  const auto& sound = faultruns::ClassicFaultFree().grids["StringGrid6"];
  const auto& hour = ctx.Part<params::CorrectRecord>().Grid("StringGrid6");
  ASSERT_EQ(hour.RowCount() - 1, sound.size());
  for (int r = 1; r < hour.RowCount(); ++r) EXPECT_EQ(hour.RowTexts(r), sound[r - 1]) << "row " << r;
  ctx.Part<devlink::SerialFacade>().ClosePortRS();
}

}  // namespace
