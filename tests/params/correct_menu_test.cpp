/*
 * Sends the corrector window's menu commands by item name through CorMenuCommand and checks their
 * effects without a window on screen. The fixture registers the parameter parts, swaps hooks for
 * lambdas that record their arguments, and reads messages, questions and opened forms back from
 * the recording UI port. A test sets the state a command depends on, such as the shown number,
 * NewCorFlag or the scripted dialog answer, sends the command and compares the records. Those
 * records pile up during a test, so a second command is checked either after a clear or against
 * the accumulated list. Start timers and a record reset are tested on the same fixture.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "param_fixture.h"
#include "params/correct_hooks.h"
#include "params/correct_menu.h"
#include "params/correct_menu_state.h"
#include "params/params_register.h"
#include "params/start_timers.h"
#include "shell/hooks.h"

namespace {

using namespace paramtest;

// The menu commands against a recording UI port and a scripted file dialog.
class Menu : public ParamTest {
 protected:
  Menu() {
    params::RegisterParams(ctx());
    // The lambda reads answer when the dialog is asked for, so a test can change the reply between
    // two commands. Left unset, answer is a null string, which plays the cancelled dialog.
    hooks().AskFile = [this](const params::FileAsk& ask) {
      asks << ask;
      return answer;
    };
    hooks().ShowZagrFile = [this](const QString& arg) { zagr << arg; };
  }
  params::CorrectHooks& hooks() { return ctx().Part<params::CorrectHooks>(); }
  params::CorMenuState& menu() { return ctx().Part<params::CorMenuState>(); }
  shell::RecordingUiPort& ui() { return home().ui(); }
  // The commands take this label's text as the sign that a corrector has been read; without it N21
  // and JLR give only a message.
  void ShowCorrector(const char* number) { rec().SetText(params::StaticText1, number); }
  QString Full(const QString& relative) { return QDir::cleanPath(home().Path(relative)); }

  QString answer;
  QList<params::FileAsk> asks;
  QStringList zagr;
};

TEST_F(Menu, OpenPrtResetsFirstAndCancelLeavesTheWindowEmpty) {
  ShowCorrector("004711");
  prof().NewCorFlag = 1;
  menu().PrtFileMode = 3;
  // The answer is still empty here, so this is the cancel case: PrtFileMode goes from 3 to 1 and
  // NewCorFlag from 1 to 0 although no file name reaches ShowZagrFile.
  params::CorMenuCommand(ctx(), "N20");
  ASSERT_EQ(asks.size(), 1);
  EXPECT_EQ(asks[0].filter, QString::fromUtf8("Файл в формате (*.prt)|*.prt|*.prt"));
  EXPECT_EQ(QDir::cleanPath(asks[0].folder), Full("Report"));
  EXPECT_EQ(menu().PrtFileMode, 1);
  EXPECT_EQ(prof().NewCorFlag, 0);
  EXPECT_TRUE(zagr.isEmpty());

  answer = "/x/y.prt";
  params::CorMenuCommand(ctx(), "N20");
  EXPECT_EQ(zagr, QStringList({QString::fromUtf8("Файл: /x/y.prt")}));
}

TEST_F(Menu, SavePrtRefusesNewerCorrectorsAndAsksAboutTheRealTarget) {
  // No number is shown yet either, so getting the version message rather than "no data" proves
  // that NewCorFlag is tested first.
  prof().NewCorFlag = 1;
  params::CorMenuCommand(ctx(), "N21");
  EXPECT_EQ(ui().messages, QStringList({QString::fromUtf8("Версия корректора не поддерживает запись \"*.prt\"!")}));
  EXPECT_TRUE(asks.isEmpty());

  prof().NewCorFlag = 0;
  ui().messages.clear();
  params::CorMenuCommand(ctx(), "N21");  // nothing shown
  EXPECT_EQ(ui().messages, QStringList({QString::fromUtf8("Нет данных !!!")}));
  EXPECT_TRUE(asks.isEmpty());

  ShowCorrector("004711");
  home().Write("My.Reports/t004711.prt", "old");
  // The chosen name ends in .txt but the existing file in .prt. The command must swap the
  // extension before it looks for an existing file, and must leave the dot in the folder
  // My.Reports alone.
  answer = home().Path("My.Reports/t004711.txt");
  // With the overwrite refused, PrtFileMode has already become 2, yet no file name is passed on.
  ui().confirmAnswer = false;
  params::CorMenuCommand(ctx(), "N21");
  ASSERT_EQ(asks.size(), 1);
  EXPECT_TRUE(asks[0].save);
  EXPECT_EQ(menu().PrtFileMode, 2);
  const QString target = home().Path("My.Reports/t004711.prt");
  EXPECT_EQ(ui().questions, QStringList({QString::fromUtf8("Файл \"") + target +
                                         QString::fromUtf8("\"уже существует, перезаписать?")}));
  EXPECT_TRUE(zagr.isEmpty());
  ui().confirmAnswer = true;
  params::CorMenuCommand(ctx(), "N21");
  EXPECT_EQ(zagr, QStringList({QString::fromUtf8("Файл: ") + target}));
}

TEST_F(Menu, SaveOldCopiesThePageFileToTheTarget) {
  ctx().Part<params::Hooks>().PageFilePath = [this](const QString& stem) {
    return home().Path("EEx_NewC/pb_" + stem + ".prb");
  };
  ShowCorrector("00471");  // shorter than six: the page file of "000000"
  // Just the last suffix is replaced: snap.v2.txt becomes snap.v2.old, not snap.old.
  answer = home().Path("FileOld/snap.v2.txt");
  params::CorMenuCommand(ctx(), "wrFilOld");
  ASSERT_EQ(asks.size(), 1);
  EXPECT_EQ(asks[0].filter, QString::fromUtf8("Файл в формате (*.old)|*.old|*.old"));
  EXPECT_TRUE(asks[0].proposed.endsWith(".old"));
  ASSERT_EQ(ui().messages.size(), 1);
  EXPECT_TRUE(ui().messages[0].endsWith(QString::fromUtf8("000000.prb не существует")));
  EXPECT_FALSE(home().Exists("FileOld/snap.v2.old"));

  // The message starts with the full source path, so the text before the first space gives it,
  // provided the home folder has no space in its path. Taking the name from there lets the test
  // create exactly the file the command missed.
  const QString source = QFileInfo(ui().messages[0].section(' ', 0, 0)).fileName();
  home().Write("EEx_NewC/" + source, QByteArray(528, '\x5A'));
  home().Write("FileOld/snap.v2.old", "previous");
  ui().messages.clear();
  ui().confirmAnswer = false;
  params::CorMenuCommand(ctx(), "wrFilOld");
  // The list was not cleared, so one entry also shows that the first command stopped at the
  // missing source without asking anything.
  ASSERT_EQ(ui().questions.size(), 1);
  EXPECT_EQ(ui().questions[0], QString::fromUtf8("Файл \"") + home().Path("FileOld/snap.v2.old") +
                                   QString::fromUtf8("\" уже существует, перезаписать?"));
  EXPECT_EQ(home().Read("FileOld/snap.v2.old"), "previous");

  ui().confirmAnswer = true;
  params::CorMenuCommand(ctx(), "wrFilOld");
  EXPECT_EQ(home().Read("FileOld/snap.v2.old"), QByteArray(528, '\x5A'));
  EXPECT_TRUE(ui().messages.isEmpty());
}

TEST_F(Menu, OpenOldEmptiesTheWindowThenOpensTheSnapshot) {
  QStringList steps;
  // Both hooks write into one list, which makes their order visible: clearing after the image is
  // opened would wipe the new values.
  ctx().Part<params::Hooks>().ClearParCor = [&] { steps << "ClearParCor"; };
  hooks().OpenPrbImage = [&](const QString& path) { steps << path; };
  answer = "/s/a.old";
  params::CorMenuCommand(ctx(), "rdFilOld");
  EXPECT_EQ(menu().OldMenuFlag, 1);
  EXPECT_EQ(steps, QStringList({"ClearParCor", "/s/a.old"}));
}

TEST_F(Menu, ExitWaitsForAPendingHangUp) {
  int closed = 0, hangUps = 0;
  bool pending = true, online = false;
  hooks().CloseCorrect = [&] { ++closed; };
  hooks().HangUpModem = [&] { ++hangUps; };
  hooks().HangUpPending = [&] { return pending; };
  hooks().ModemOnLine = [&] { return online; };
  // The same command is sent in three modem states. A pending hang-up gives a message and a noted
  // exit request, a modem on line gets hung up, and the window closes once neither holds.
  params::CorMenuCommand(ctx(), "N5");
  EXPECT_EQ(menu().ExitRequested, 1);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(ui().messages, QStringList({QString::fromUtf8("Внимание!!! Модем отключается от линии.")}));
  pending = false;
  online = true;
  params::CorMenuCommand(ctx(), "N5");
  EXPECT_EQ(hangUps, 1);
  EXPECT_EQ(closed, 0);
  online = false;
  params::CorMenuCommand(ctx(), "N5");
  EXPECT_EQ(closed, 1);
}

TEST_F(Menu, PdfManualByEdition) {
  for (int edition : {0, 1, 2, 3, 4, 7, 10}) {
    ctx().shell.ProgEdition = quint8(edition);
    params::CorMenuCommand(ctx(), "N9");
  }
  // Seven editions are tried and the form is opened twice in total, so the other commands must
  // leave no trace in this list.
  EXPECT_EQ(ui().opened, QStringList({"TfWaitPDF:0", "TfWaitPDF:0"}));
}

TEST_F(Menu, JlrNeedsTheParametersRead) {
  int jlr = 0, pass = 0;
  hooks().ShowJLR = [&] { ++jlr; };
  hooks().ShowPassJLR = [&] { ++pass; };
  params::CorMenuCommand(ctx(), "JLR");
  EXPECT_EQ(ui().messages, QStringList({QString::fromUtf8("прочитайте параметры корректора!!!")}));
  ShowCorrector("004711");
  // This command runs with NewCorFlag 0 and the next with 1. Together they open each of the two
  // forms once.
  params::CorMenuCommand(ctx(), "JLR");
  prof().NewCorFlag = 1;
  params::CorMenuCommand(ctx(), "JLR");
  EXPECT_EQ(jlr, 1);
  EXPECT_EQ(pass, 1);
}

TEST_F(Menu, AStartTimerStartedTwiceActsOnceAfterTheCallerReturns) {
  auto& timers = ctx().Part<params::CorTimers>();
  int opened = 0;
  hooks().ShowRS_NewC = [&] { ++opened; };
  timers.tStartNewC.Start();
  timers.tStartNewC.Start();
  // The action waits for the event loop, so nothing may have happened while the caller is still
  // running.
  EXPECT_EQ(opened, 0);
  EXPECT_TRUE(timers.tStartNewC.IsActive());
  // Waits at most 50 times 10 ms and leaves early once the timer is inactive. The further 20 ms
  // give a wrong second firing time to show up.
  for (int i = 0; i < 50 && timers.tStartNewC.IsActive(); ++i) QTest::qWait(10);
  QTest::qWait(20);
  EXPECT_EQ(opened, 1);
  timers.tStartNewC.Start();
  timers.tStartNewC.Stop();
  // Stop comes before the event loop runs again, so the count must still be 1 after this wait.
  QTest::qWait(150);
  EXPECT_EQ(opened, 1);
}

TEST_F(Menu, TheAlarmChangeTimerOfTheLinkShowsTheWarningOnce) {
  auto& h = ctx().Part<devlink::Handlers>();
  ASSERT_TRUE(bool(h.StartTimerIzmAlarm));
  h.StartTimerIzmAlarm();
  h.StartTimerIzmAlarm();
  // Fire is called by hand instead of waiting. It returns true for the pending start and false
  // afterwards, so two starts end in one message.
  EXPECT_TRUE(ctx().Part<params::CorTimers>().Timer_IzmAlarm.Fire());
  EXPECT_FALSE(ctx().Part<params::CorTimers>().Timer_IzmAlarm.Fire());
  EXPECT_EQ(ui().messages, QStringList({QString::fromUtf8("Внимание!!! Пришло сообщение о аварии корректора")}));
}

TEST_F(Menu, ResetsOfTheClassicLineSetThePrtFileMode) {
  // 2 is the mode a save leaves behind; the reset has to bring back 1, the same value that N20
  // sets.
  menu().PrtFileMode = 2;
  rec().ResetCorFormOld();
  EXPECT_EQ(menu().PrtFileMode, 1);
}

}  // namespace
