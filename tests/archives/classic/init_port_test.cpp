/*
 * Drives RunInitPort along two paths, the memory key port and the group poll, with hooks in place
 * of the real port work. The state each path depends on is set before the call. The first path
 * carries on by timer after the call returns, so its test keeps the event loop turning; the second
 * is judged as soon as the call returns.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "archives/classic/archive_state.h"
#include "archives/common/archives_hooks.h"
#include "archives/classic/version_check.h"
#include "link/classic_link.h"
#include "link/serial_facade.h"
#include "shell/poll_flags.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

struct LogLines : polling::PollLogSink {
  void LogPollLine(quint8 colour, const QString& text) override { lines << QString::number(colour) + ":" + text; }
  QStringList lines;
};

}  // namespace

TEST(InitPort, MemoryKeyPortTriedSixTimesASecondApart) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  ctx.Part<archives::ArchiveState>().InitPortDrnMode = 1;
  ctx.Part<shell::SettingsRecord>().SetText("ComboBox_RS_USB", "COM7");
  auto& hooks = ctx.Part<archives::Hooks>();
  int opens = 0, drnTimer = 0;
  // The comma expression counts the attempt and then reports failure, so the retries run until
  // they are used up.
  hooks.OpenDrnPort = [&] { return ++opens, false; };
  hooks.StartDrnTimer = [&] { ++drnTimer; };
  archives::RunInitPort(ctx);
  EXPECT_EQ(opens, 1);
  QTest::qWait(1500);
  EXPECT_EQ(opens, 2);  // one retry a second
  ASSERT_TRUE(QTest::qWaitFor([&] { return drnTimer > 0; }, 8000));
  // The first try is made inside the call and the rest follow at about 1, 2 ... 6 seconds, which
  // fits in the two waits above.
  EXPECT_EQ(opens, 7);  // the first try and six retries
  ASSERT_EQ(home.ui().messages.size(), 1);
  const QStringList lines = home.ui().messages[0].split('\n');
  EXPECT_EQ(lines[0], "Ошибка инициализации порта COM7");
  EXPECT_TRUE(lines.value(1).startsWith("/dev/ttyS6")) << "the device the port map chose";
}

TEST(InitPort, GroupPollLogsTheSetUp) {
  testsupport::TempHome home;
  auto& ctx = home.ctx();
  auto& poll = ctx.Part<polling::PollFlags>();
  LogLines log;
  poll.log = &log;
  poll.StepTimerOn = true;
  poll.LinkKind = QStringLiteral("телефон");
  // The settings name another port: the lines name the polled corrector's.
  ctx.Part<devlink::ClassicLink>().ComboBox_nRS232 = QStringLiteral("COM1");
  auto& hooks = ctx.Part<archives::Hooks>();
  bool ok = true;
  int stopped = 0;
  hooks.ApplyPollLinkCfg = [&] {
    ctx.Part<devlink::SerialFacade>().SetPortNameRS(QStringLiteral("COM3"));
    return ok;
  };
  hooks.StopPolling = [&] { ++stopped; };
  archives::RunInitPort(ctx);
  EXPECT_TRUE(ctx.Part<devlink::ClassicLink>().ModemLinkFlag);
  ok = false;
  archives::RunInitPort(ctx);
  // Both runs share one log: the successful one leaves only the colour 0 line, the failed one only
  // the colour 2 line.
  EXPECT_EQ(log.lines, QStringList({"0:инициализация порта COM3", "2:ошибка инициализации порта COM3"}));
  EXPECT_TRUE(poll.PollStopped);
  EXPECT_EQ(stopped, 1);
}
