/*
 * Checks that a home folder admits one running copy at a time, first with two holders inside one
 * process, then with real program processes. The process test depends on its order, since each
 * start relies on the lock state the step before it left.
 */
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/single_instance.h"
#include "shell/delay_ms.h"

namespace {

TEST(SingleInstance, SecondHolderIsRefusedUntilTheFirstReleases) {
  // Declared before the holders, so the folder is removed only after both are destroyed.
  QTemporaryDir dir;
  platform::SingleInstance first, second;
  ASSERT_TRUE(first.Acquire(dir.path(), "uVor"));
  EXPECT_TRUE(QFileInfo::exists(platform::SingleInstance::LockPath(dir.path(), "uVor")));
  EXPECT_FALSE(second.Acquire(dir.path(), "uVor"));
  EXPECT_FALSE(second.Held());
  first.Release();
  EXPECT_TRUE(second.Acquire(dir.path(), "uVor"));
}

// Starts the program on the folder with the offscreen platform.
std::unique_ptr<QProcess> StartProgram(const QString& home) {
  auto p = std::make_unique<QProcess>();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TAVO_HOME", home);
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p->setProcessEnvironment(env);
  p->start(QStringLiteral(TAVO_UVOR_BIN), {});
  return p;
}

bool WaitFor(const std::function<bool()>& done, int ms) {
  // Only the pauses count towards the limit, not the time spent in done(). The check after the
  // loop catches a change during the last pause, and with ms at 0 it is the only one.
  for (int waited = 0; waited < ms; waited += 20) {
    if (done()) return true;
    shell::DelayMs(20);
  }
  return done();
}

TEST(SingleInstance, SecondCopyOfTheProgramEndsAtOnceAndTheFirstRunsOn) {
  QTemporaryDir home;
  const QString lock = platform::SingleInstance::LockPath(home.path(), "uVor");
  auto first = StartProgram(home.path());
  ASSERT_TRUE(first->waitForStarted(5000));
  // Without this wait the second copy could take the lock first and the wrong process would end.
  ASSERT_TRUE(WaitFor([&] { return QFileInfo::exists(lock); }, 10000));

  auto second = StartProgram(home.path());
  ASSERT_TRUE(second->waitForFinished(5000));
  EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second->exitCode(), 0);
  EXPECT_TRUE(second->readAllStandardOutput().isEmpty());

  shell::DelayMs(300);
  EXPECT_EQ(first->state(), QProcess::Running);
  EXPECT_TRUE(QFileInfo::exists(lock));

  // A copy that died leaves its lock behind; the next start takes it over.
  first->kill();
  // kill() gives the first copy no chance to clean up, and waiting makes sure it is gone before
  // the third starts.
  ASSERT_TRUE(first->waitForFinished(5000));
  auto third = StartProgram(home.path());
  ASSERT_TRUE(third->waitForStarted(5000));
  // False is the wanted answer here: after 1.5 seconds the third copy has not given up.
  EXPECT_FALSE(third->waitForFinished(1500));
  EXPECT_EQ(third->state(), QProcess::Running);
  third->kill();
  third->waitForFinished(5000);
}

}  // namespace
