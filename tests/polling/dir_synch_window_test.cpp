// The synchronisation window, offscreen: it runs once shown, copies what the instructions
// name from the synchronisation folder and closes by itself.
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "pack_fixture.h"
#include "polling/packs/synch_state.h"
#include "polling/packs/ui/pack_windows.h"
#include "polling_fixture.h"
#include "shell/rebuild_marker.h"

namespace pollingtest {
namespace {

class DirSynchWindowTest : public PollingTest {
 protected:
  // Builds a folder that passes the window's start checks: it holds the program file and a rebuild
  // marker made for edition 2, the number also set as ProgEdition. A test that wants another
  // outcome removes one of these before it creates the window.
  DirSynchWindowTest() {
    ctx().shell.ProgEdition = 2;
    // QTemporaryDir::path() has no trailing slash, so one is added here; the label check below
    // expects the value with it.
    ctx().shell.DirSynch = remote.path() + "/";
    WriteFile(remote.filePath("Tavo_V.exe"), "program");
    WriteFile(remote.filePath("Rebuild/c_VD.000"), shell::MakeRebuildMarker(2));
  }
  static void RunUntilClosed(QWidget& w) {
    // Bounds the wait to 20 seconds, so a window that stays open fails the later visibility check
    // instead of hanging the run.
    const QDeadlineTimer deadline(20000);
    while (w.isVisible() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  QTemporaryDir remote;
};

TEST_F(DirSynchWindowTest, RunsTheInstructionsOnceShownAndClosesByItself) {
  WriteFile(remote.filePath("Work/a.txt"), "a from the dispatcher");
  WriteFile(remote.filePath("Work/b.txt"), "b from the dispatcher");
  // b.txt already exists locally while a.txt does not, so one run covers both overwriting and
  // creating.
  home.Write("Work\\b.txt", "old b");
  WriteLines("Work\\SynDir.000", {"1*Work\\*a.txt", "1*Work\\*b.txt"});

  polling::TfDirSynch w(ctx());
  EXPECT_EQ(w.StaticText_Synch->accessibleName(), QStringLiteral(u"д.син.- ") + ctx().shell.DirSynch);
  EXPECT_EQ(w.StaticText_Work->accessibleName(), QStringLiteral(u"д.раб.- ") + ctx().Paths().DirProg());
  EXPECT_EQ(w.BitBtn_Stop->accessibleName(), QStringLiteral(u"Стоп"));
  w.show();
  RunUntilClosed(w);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), int(QDialog::Accepted));
  EXPECT_EQ(home.Read("Work\\a.txt"), QByteArray("a from the dispatcher"));
  EXPECT_EQ(home.Read("Work\\b.txt"), QByteArray("b from the dispatcher"));
  EXPECT_GT(w.CGauge1->value(), 0);
  EXPECT_EQ(ctx().Part<polling::SynchState>().SynchResult, 1);
  // A fixed time can be expected only because the fixture supplies the clock.
  EXPECT_EQ(ctx().Part<polling::SynchState>().SynStartTime, QStringLiteral("07:08:09"));
  EXPECT_TRUE(home.ui().questions.isEmpty()) << home.ui().questions.join('\n').toStdString();
}

TEST_F(DirSynchWindowTest, AFolderWithoutTheProgramAsksAndClosesWithTheAnswer) {
  // Without the program file the window asks before going on; the answer "no" set below must close
  // it with SynchResult 0.
  QFile::remove(remote.filePath("Tavo_V.exe"));
  home.ui().confirmAnswer = false;
  polling::TfDirSynch w(ctx());
  w.show();
  RunUntilClosed(w);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(home.ui().questions,
            QStringList{QStringLiteral(u"Проверьте \"путь синхронизации\"!!! Загрузку без синхронизации продолжить?")});
  EXPECT_EQ(ctx().Part<polling::SynchState>().SynchResult, 0);
}

}  // namespace
}  // namespace pollingtest
