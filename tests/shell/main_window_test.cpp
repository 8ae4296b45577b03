/*
 * Tests that run the real main window through start-up, its menus, the tray, the about window and
 * exit. MainFixture gives the window a temporary home, a fake desktop and an executable name that
 * selects the edition; Start then shows it and pumps events until start-up is over. The program's
 * other windows are replaced by functions in MainHooks, and tests that check a command's
 * availability call UpdateMenuAvailability after binding one. A modal window blocks the call that
 * opens it, so WhenOpen has to be set up beforehand to act from inside its loop.
 */
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "shell/delay_ms.h"
#include "shell/form_modes.h"
#include "shell/main_hooks.h"
#include "shell/main_state.h"
#include "shell/caption_tables.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "shell/ui/about_form.h"
#include "shell/ui/desktop_services.h"
#include "shell/ui/main_window.h"
#include "shell/ui/splash_form.h"
#include "shell/ui/wait_pdf_form.h"
#include "shell/ui/wait_proc_form.h"
#include "shell/ui/wr_bd_form.h"
#include "support/temp_home.h"

namespace {

using testsupport::TempHome;

// Records what the windows ask of the desktop.
struct FakeDesktop {
  QStringList documents, addresses;
  QList<bool> flashes;
  int trayAdds = 0, trayRemoves = 0;
  // The click handlers handed over with the tray icon, kept so that a test can play a click. They
  // are empty until an icon is added.
  std::function<void()> left, right;

  // The lambdas keep this object's address, so it has to outlive the window that calls them. Both
  // open functions report success, so a window under test sees no failure from the desktop.
  void Bind(shell::AppContext& ctx) {
    auto& d = ctx.Part<shell::DesktopServices>();
    d.OpenDocument = [this](const QString& p) { documents << p; return true; };
    d.OpenAddress = [this](const QString& a) { addresses << a; return true; };
    d.TrayAvailable = [] { return true; };
    d.AddTrayIcon = [this](const QIcon&, const QString&, std::function<void()> l, std::function<void()> r) {
      ++trayAdds;
      left = l;
      right = r;
    };
    d.TrayIconRemove = [this] { ++trayRemoves; };
    d.FlashWindow = [this](QWidget*, bool on) { flashes << on; };
  }
};

// Waits, pumping events, until the condition holds or the time is up.
bool WaitUntil(const std::function<bool()>& done, int ms = 3000) {
  // Counts steps of 10 ms and not measured time, so the real wait can be longer than ms on a slow
  // machine.
  for (int waited = 0; waited < ms; waited += 10) {
    if (done()) return true;
    shell::DelayMs(10);
  }
  // One more look, for a condition that came true during the last step.
  return done();
}

// Runs the action once the modal window of the pointer is up, from inside its loop.
template <class W>
void WhenOpen(QPointer<W>& window, std::function<void(W*)> action) {
  // The pending timer holds the poll; the poll itself holds only a weak reference to it.
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [&window, action, self = std::weak_ptr(poll)] {
    // The pointer is captured by reference because it may still be null when WhenOpen is called
    // and is set only as the form opens; it must therefore outlive the poll. While the window is
    // missing or hidden, the poll tries again in 10 ms. After the action nothing schedules it
    // again, and the function is freed.
    if (window && window->isVisible())
      action(window.data());
    else if (auto again = self.lock())
      QTimer::singleShot(10, [again] { (*again)(); });
  };
  // Even the first look goes through a timer, so it runs from whichever event loop is active,
  // including that of the modal window.
  QTimer::singleShot(10, [poll] { (*poll)(); });
}

QString ShotPath(const QString& name) {
  // Pictures go into a folder beside the test program, which is created on first use.
  const QString dir = QCoreApplication::applicationDirPath() + "/screenshots";
  QDir().mkpath(dir);
  return dir + "/" + name;
}

// The name the program is started under for each edition.
QString StartNameOf(quint8 edition) {
  // The reverse of choosing the edition by name, for 0 to 3 only. Other numbers give "uVor", so a
  // fixture asked for edition 4 would come up as 10.
  switch (edition) {
    case 0: return "nTavo_B";
    case 1: return "nTavo_D";
    case 2: return "nTavo_V";
    case 3: return "nTavo_T";
    default: return "uVor";
  }
}

// The order of the members matters: they are destroyed in reverse, so the window goes first, while
// the home and the desktop it uses still exist.
struct MainFixture {
  TempHome home;
  FakeDesktop desktop;
  std::unique_ptr<shell::TMenuCorr> window;

  explicit MainFixture(quint8 edition = 10, QStringList args = {}, const QByteArray& language = {}) {
    desktop.Bind(home.ctx());
    home.ctx().shell.ExeFileName = StartNameOf(edition);
    // The language is read at start-up, so the file must be there before Start. Without a language
    // argument no file is written and the captions are Russian.
    if (!language.isEmpty()) home.Write("Work\\Type_Leng.000", language + "\r\n");
    window = std::make_unique<shell::TMenuCorr>(home.ctx());
    window->SetArguments(args);
  }
  // Shows the window and lets the start-up tick and the step window run.
  void Start() {
    window->show();
    // Two conditions, because the step window Wr_BD can outlast the start-up work. A failed ASSERT
    // leaves only this function, and the calling test goes on.
    ASSERT_TRUE(WaitUntil([this] { return home.ctx().Part<shell::MainState>().InitProgDone && !window->Wr_BD; }));
  }
};

TEST(MainWindow, StartUpInEditionTenSetsCaptionMenuAndSize) {
  MainFixture f;
  f.Start();
  EXPECT_EQ(f.window->windowTitle(), "uVor");
  EXPECT_EQ(f.window->noTuning->text(), "uVOR");
  EXPECT_FALSE(f.window->N3->menuAction()->isVisible());
  EXPECT_EQ(f.window->rs232->text(), "УСТАНОВКИ");
  EXPECT_EQ(f.window->N1->text(), "ВЫХОД");
  EXPECT_EQ(f.window->size(), QSize(730, 210));
  // The working window and the settings window are not there yet.
  EXPECT_FALSE(f.window->noTuning->isEnabled());
  EXPECT_FALSE(f.window->rs232->isEnabled());
  EXPECT_TRUE(f.window->N1->isEnabled());
  EXPECT_FALSE(f.window->StaticText_SysInf->isVisible());
  EXPECT_FALSE(f.window->CheckBox_DebugCh->isVisible());
  EXPECT_EQ(f.window->Edit_ComDeb->text(), "COM18");
  const auto& settings = f.home.ctx().Part<shell::SettingsRecord>();
  EXPECT_FALSE(settings.Visible(shell::SettingsRecord::chStopMod));
  EXPECT_FALSE(settings.Checked(shell::SettingsRecord::chStopMod));
  // Ticked means that the database is off in this edition.
  EXPECT_TRUE(settings.Checked(shell::SettingsRecord::CheckBox_PermitBD));
  for (auto* b : f.window->SpeedButtons) EXPECT_FALSE(b->isVisible());
}

TEST(MainWindow, OtherEditionsKeepTheHelpMenuAndTheirCaption) {
  struct Case { quint8 edition; const char* title; const char* first; };
  const Case cases[] = {{0, "nTavo (b)", "КОРРЕКТОР"}, {1, "nTavo", "КОРРЕКТОР"}, {2, "nTavo", "КОРРЕКТОР"},
                        {3, "nTavo (t)", "ПЛХ"}};
  for (const Case& c : cases) {
    MainFixture f(c.edition);
    f.Start();
    EXPECT_EQ(f.window->windowTitle().toStdString(), c.title);
    EXPECT_TRUE(f.window->N3->menuAction()->isVisible()) << int(c.edition);
    EXPECT_EQ(f.window->noTuning->text().toStdString(), c.first);
  }
}

TEST(MainWindow, MenuCaptionsFollowTheLanguageAndTheEdition) {
  struct Lang { QByteArray code; QStringList items; QString plh; };
  const Lang langs[] = {
      {"UA", {"КОРЕКТОР", "НАЛАШТУВАННЯ", "ДОВІДКА", "ВИХІД", "ПРО ПРОГРАМУ ...", "ІНСТРУКЦІЯ ПЗ"}, "ПЛХ"},
      {"RU", {"КОРРЕКТОР", "УСТАНОВКИ", "СПРАВКА", "ВЫХОД", "О ПРОГРАММЕ ...", "ИНСТРУКЦИЯ ПО"}, "ПЛХ"},
      {"EN", {"CORRECTOR", "SETTINGS", "HELP", "EXIT", "ABOUT THE PROGRAM ...", "SOFTWARE MANUAL"}, "PLH"},
  };
  for (const Lang& l : langs) {
    // These editions cover the variants of the first menu item: the corrector in 0 and 1, PLH in 3
    // and uVOR in 10, where the help menu is hidden too.
    for (quint8 edition : {0, 1, 3, 10}) {
      MainFixture f(edition, {}, l.code);
      f.Start();
      const std::string where = l.code.toStdString() + " edition " + std::to_string(edition);
      QString first = l.items[0];
      if (edition == 3) first = l.plh;
      if (edition == 10) first = "uVOR";
      const QStringList shown = {f.window->noTuning->text(), f.window->rs232->text(), f.window->N3->title(),
                                 f.window->N1->text(), f.window->N5->text(), f.window->N2->text()};
      // Only the first caption depends on the edition, so the expected list is the language's list
      // with that text replaced. replaceInStrings changes the list it is called on, hence the
      // copy.
      EXPECT_EQ(shown, QStringList(l.items).replaceInStrings(l.items[0], first)) << where;
      EXPECT_EQ(f.window->N3->menuAction()->isVisible(), edition != 10) << where;
      EXPECT_EQ(f.home.ctx().shell.ProgEdition, edition) << where;
    }
  }
}

TEST(MainWindow, StartUpReadsTheSettingsAndResetsTheWorkingState) {
  MainFixture f(0);
  // Written after the window is built but before Start, which is early enough because the settings
  // are read during start-up.
  f.home.Write("Work\\FileInRS.000", "Tavo-3.66\r\nCOM7\r\nCOM2\r\nLPT2\r\n9600\r\n3000\r\n3\r\n");
  auto& shell = f.home.ctx().shell;
  // Values that start-up has to overwrite: AccessLevel goes from 5 to 0, BDEnabled from 1 to 0 and
  // RepeatRS from 9 to 3. Without them the checks below could pass on untouched defaults.
  shell.AccessLevel = 5;
  shell.BDEnabled = 1;
  shell.RepeatRS = 9;
  f.Start();
  const auto& settings = f.home.ctx().Part<shell::SettingsRecord>();
  EXPECT_EQ(settings.Text(shell::SettingsRecord::ComboBox_nRS232), "COM7");
  EXPECT_EQ(settings.Text(shell::SettingsRecord::ComboBox1), "9600");
  EXPECT_TRUE(settings.Checked(shell::SettingsRecord::RadioButton8));
  EXPECT_EQ(shell.RepeatRS, 3);
  EXPECT_EQ(shell.AccessLevel, 0);
  EXPECT_EQ(shell.BDEnabled, 0);
  EXPECT_TRUE(settings.Checked(shell::SettingsRecord::CheckBox_PermitBD));
  EXPECT_TRUE(f.window->StaticText_SysInf->text().startsWith("тек.сост.: "));
}

TEST(MainWindow, NonDatabaseEditionHidesTheDatabaseMenusOfTheParametersWindow) {
  for (quint8 edition : {0, 3, 10}) {
    MainFixture f(edition);
    QStringList hidden;
    // Keeps only the requests to hide, each as "window.control", so a control asked to be shown
    // does not end up in the list.
    f.home.ctx().Part<shell::Hooks>().SetControlVisible = [&](const QString& w, const QString& c, bool visible) {
      if (!visible) hidden << w + "." + c;
    };
    int dbSteps = 0;
    f.home.ctx().Part<shell::MainHooks>().RunDbStartSteps = [&] {
      ++dbSteps;
      return false;
    };
    f.Start();
    EXPECT_TRUE(hidden.contains("TCorrect.BD") && hidden.contains("TCorrect.fBD")) << int(edition);
    // Binding the step function is not enough to get it called: in an edition without the database
    // it must not run at all.
    EXPECT_EQ(dbSteps, 0) << int(edition);
  }
}

TEST(MainWindow, DispatcherAndViewerStartWithTheDatabasePermitted) {
  for (quint8 edition : {1, 2}) {
    MainFixture f(edition);
    QStringList steps;
    auto& hooks = f.home.ctx().Part<shell::MainHooks>();
    hooks.PrepareDbFolders = [&] { steps << "PrepareDbFolders"; };
    hooks.RdTuningFile = [&] { steps << "RdTuningFile"; };
    hooks.RunDbStartSteps = [&] {
      steps << "RunDbStartSteps";
      return false;
    };
    f.Start();
    const auto& settings = f.home.ctx().Part<shell::SettingsRecord>();
    EXPECT_FALSE(settings.Checked(shell::SettingsRecord::CheckBox_PermitBD)) << int(edition);
    EXPECT_EQ(f.home.ctx().shell.BDEnabled, 1) << int(edition);
    // The whole list is compared, so the order counts too: folders first, then the tuning file,
    // then the database steps, each once.
    EXPECT_EQ(steps, (QStringList{"PrepareDbFolders", "RdTuningFile", "RunDbStartSteps"})) << int(edition);
  }
}

TEST(MainWindow, WorkingWindowHookEnablesTheMenuAndItsCloseEndsTheProgram) {
  MainFixture f;
  int opened = 0;
  bool waitNewProtocol = false;
  auto& hooks = f.home.ctx().Part<shell::MainHooks>();
  // Takes the place of the working window. The main window must already be hidden when this runs,
  // and returning from it counts as the working window having been closed.
  hooks.ShowUVOR = [&] {
    ++opened;
    EXPECT_FALSE(f.window->isVisible());
  };
  hooks.SetWaitWr = [&](bool newProtocol) { waitNewProtocol = newProtocol; };
  // The hook was bound after the window was built, so the menu has to be worked out again before
  // the command can be enabled.
  f.window->UpdateMenuAvailability();
  f.Start();
  ASSERT_TRUE(f.window->noTuning->isEnabled());
  f.window->noTuning->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(waitNewProtocol);
  EXPECT_FALSE(f.window->isVisible());
  EXPECT_TRUE(f.home.Exists("Work\\FileInRS.000"));  // closing the working window ended the program
}

TEST(MainWindow, DispatcherCorrectorCommandStartsPollingOrSynchronises) {
  for (bool synch : {false, true}) {
    MainFixture f(1);
    QStringList calls;
    auto& hooks = f.home.ctx().Part<shell::MainHooks>();
    hooks.StartPollCycle = [&] { calls << "StartPollCycle"; };
    hooks.SetSynchButtons = [&] { calls << "SetSynchButtons"; };
    hooks.ShowDirSynch = [&] {
      calls << "ShowDirSynch " + f.home.ctx().shell.DirSynch;
      return true;
    };
    hooks.RunDbStartSteps = [&] {
      calls << "RunDbStartSteps";
      return false;
    };
    hooks.ShowCorrect = [&] { calls << "ShowCorrect"; };
    f.window->UpdateMenuAvailability();
    f.Start();
    // Both ways tested below belong to an enabled database, so the test stops here if start-up did
    // not enable it.
    ASSERT_EQ(f.home.ctx().shell.BDEnabled, 1);
    auto& settings = f.home.ctx().Part<shell::SettingsRecord>();
    settings.SetChecked(shell::SettingsRecord::CheckBox_SynchBD, synch);
    // Given without a closing delimiter; the command has to add one, so DirSynch becomes
    // "/srv/synch\".
    settings.SetCaption(shell::SettingsRecord::StaticText_DirSynch, "/srv/synch");
    // Start-up has already logged its own RunDbStartSteps; clearing the list leaves only what the
    // menu command calls.
    calls.clear();
    ASSERT_TRUE(f.window->noTuning->isEnabled());
    f.window->noTuning->trigger();
    const QStringList expected =
        synch ? QStringList{"SetSynchButtons", "ShowDirSynch /srv/synch\\", "RunDbStartSteps", "ShowCorrect"}
              : QStringList{"StartPollCycle", "ShowCorrect"};
    EXPECT_EQ(calls, expected) << synch;
    EXPECT_EQ(f.home.Read("Rebuild\\c_VD.000").size(), 128);
  }
}

TEST(MainWindow, SettingsCommandOpensTheSettingsWindowOnceItIsThere) {
  MainFixture f(0);
  f.Start();
  EXPECT_FALSE(f.window->rs232->isEnabled());
  int opened = 0;
  f.home.ctx().Part<shell::MainHooks>().ShowInRS232 = [&] { ++opened; };
  // The item was disabled after start-up because nothing could open the settings window; with the
  // hook bound, this call enables it.
  f.window->UpdateMenuAvailability();
  ASSERT_TRUE(f.window->rs232->isEnabled());
  // Set to 1 by hand, so that the command has to bring it back to 0, which fits the ticked
  // CheckBox_PermitBD of edition 0. Unlike the working window, the settings window leaves the main
  // window on screen.
  f.home.ctx().shell.BDEnabled = 1;
  f.window->rs232->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(f.home.ctx().shell.BDEnabled, 0);
  EXPECT_TRUE(f.window->isVisible());
}

TEST(MainWindow, ExitWritesTheSettingsFileOnlyWhenMissing) {
  {
    MainFixture f;
    f.Start();
    ASSERT_FALSE(f.home.Exists("Work\\FileInRS.000"));
    // Changed after start-up, so "COM5" in the file proves that exit writes the current record and
    // not the values read at the start.
    f.home.ctx().Part<shell::SettingsRecord>().SetText(shell::SettingsRecord::ComboBox_nRS232, "COM5");
    f.window->N1->trigger();
    const QList<QByteArray> lines = f.home.Read("Work\\FileInRS.000").split('\n');
    ASSERT_GE(lines.size(), 32);
    EXPECT_EQ(lines[0], "Tavo-3.66\r");
    EXPECT_EQ(lines[1], "COM5\r");
  }
  {
    MainFixture f;
    // A file with nothing but a valid tag is accepted, and exit must leave it byte for byte as it
    // is, without filling in the missing lines.
    f.home.Write("Work\\FileInRS.000", "Tavo-3.66\r\n");
    f.Start();
    f.window->close();
    EXPECT_EQ(f.home.Read("Work\\FileInRS.000"), "Tavo-3.66\r\n");
  }
}

TEST(MainWindow, WrongSettingsTagEndsTheProgramWhichWritesFreshSettings) {
  MainFixture f(0);
  f.home.Write("Work\\FileInRS.000", "Tavo-3.10\r\nCOM9\r\n");
  // Start is not used here: the window closes by itself over the wrong tag, so the test waits for
  // it to disappear.
  f.window->show();
  ASSERT_TRUE(WaitUntil([&] { return !f.window->isVisible(); }));
  const QList<QByteArray> lines = f.home.Read("Work\\FileInRS.000").split('\n');
  ASSERT_GE(lines.size(), 32);
  EXPECT_EQ(lines[0], "Tavo-3.66\r");
  // The refused file named COM9; COM1 shows that the new file was written from defaults.
  EXPECT_EQ(lines[1], "COM1\r");
  EXPECT_FALSE(f.home.ui().messages.isEmpty());  // the person is told what was reset
}

TEST(MainWindow, ExitClosesTheDatabaseTablesWhileEnabled) {
  MainFixture f(1);
  QStringList closed;
  auto& hooks = f.home.ctx().Part<shell::MainHooks>();
  hooks.CloseTabBD = [&](quint32 mask) { closed << QString("CloseTabBD %1").arg(mask); };
  hooks.CloseArcTabsBD = [&] { closed << "CloseArcTabsBD"; };
  hooks.CloseTabMeskAll = [&] { closed << "CloseTabMeskAll"; };
  f.Start();
  // Exit closes the tables only while this is 1, so it is set here whatever start-up left in it.
  f.home.ctx().shell.BDEnabled = 1;
  f.window->N1->trigger();
  // The three calls must come in this order, with 1 as the mask for CloseTabBD.
  EXPECT_EQ(closed, (QStringList{"CloseTabBD 1", "CloseArcTabsBD", "CloseTabMeskAll"}));
}

TEST(MainWindow, VFlagHidesTheMainWindowAndOpensThePollingConsole) {
  MainFixture f(1, {"$V"});
  QStringList calls;
  auto& hooks = f.home.ctx().Part<shell::MainHooks>();
  // Bound before Start, because the flag is acted on during start-up. The expected order is to
  // hide the corrector window, enable the timer and then open the console.
  hooks.HideCorrect = [&] { calls << "HideCorrect"; };
  hooks.EnableTimerV = [&] { calls << "EnableTimerV"; };
  hooks.ShowChargBD = [&] { calls << "ShowChargBD"; };
  f.Start();
  EXPECT_EQ(calls, (QStringList{"HideCorrect", "EnableTimerV", "ShowChargBD"}));
  EXPECT_FALSE(f.window->isVisible());
  EXPECT_EQ(f.home.ctx().Part<shell::MainState>().StartFlagV, 1);
  EXPECT_EQ(f.home.ctx().Part<shell::MainState>().ChargBDOpen, 1);
}

TEST(MainWindow, VFlagKeepsTheMainWindowWithoutAPollingConsole) {
  // No ShowChargBD is bound here. Hiding the main window would then leave nothing on screen, so it
  // must stay.
  MainFixture f(1, {"$v"});
  f.Start();
  EXPECT_TRUE(f.window->isVisible());
}

TEST(MainWindow, ManualPdfDependsOnEditionAndMissingFileIsReported) {
  {
    MainFixture f(1);
    f.Start();
    f.window->N2->trigger();
    // Edition 1 has no manual to open: the command neither opens a document nor complains.
    EXPECT_TRUE(f.desktop.documents.isEmpty());
    EXPECT_TRUE(f.home.ui().messages.isEmpty());
  }
  {
    MainFixture f(0);
    f.Start();
    f.window->N2->trigger();
    EXPECT_TRUE(f.desktop.documents.isEmpty());
    ASSERT_EQ(f.home.ui().messages.size(), 1);
    // Edition 0 looks for its own file name. The message shows the path with the platform's
    // separators, so the expected text is converted in the same way.
    EXPECT_EQ(f.home.ui().messages[0], "Файл - " + QDir::toNativeSeparators(f.home.Path("Doc\\nTavoB.pdf")) + " не найден!!!");
  }
  {
    MainFixture f(3);
    f.home.Write("Doc\\nTavoT.pdf", "%PDF-1.4");
    f.Start();
    f.window->N2->trigger();
    EXPECT_EQ(f.desktop.documents, QStringList{f.home.Path("Doc\\nTavoT.pdf")});
    EXPECT_TRUE(f.home.ui().messages.isEmpty());
  }
  {
    MainFixture f(0);
    // An empty path must not even create the wait window; the call works without Start.
    f.window->ShowWaitPDF(QString());
    EXPECT_TRUE(f.desktop.documents.isEmpty());
    EXPECT_FALSE(f.window->fWaitPDF);
  }
}

TEST(MainWindow, GroupProtocolWaitWindowFinishesTheReportAndClosesItself) {
  MainFixture f(1, {}, "EN");
  f.Start();
  int finished = 0;
  QString caption;
  // The caption is read inside the hook, while the wait window is sure to exist; by the time
  // ShowWaitProc returns it has closed itself.
  f.home.ctx().Part<shell::MainHooks>().FinishReport = [&] {
    ++finished;
    caption = f.window->fWaitProc->Panel1->text();
  };
  // Returns only after the wait window has closed, so the counter can be checked right away. The
  // argument is kept as ModeWaitProc.
  f.window->ShowWaitProc(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(caption, "WAIT");
  EXPECT_EQ(f.home.ctx().Part<shell::FormModes>().ModeWaitProc, 3);
}

TEST(MainWindow, OpenedWindowIsReleasedAfterTheNextMessage) {
  MainFixture f(0);
  // Has to come before ShowAboutForm, which does not return until the button has been clicked.
  WhenOpen<shell::TAboutForm>(f.window->AboutForm, [](shell::TAboutForm* about) { about->OKButton->click(); });
  f.window->ShowAboutForm();
  ASSERT_TRUE(f.window->AboutForm);
  EXPECT_FALSE(f.window->AboutForm->isVisible());
  // Closing only hides the form; it is destroyed by a deferred delete event, which this call
  // delivers by hand. The QPointer then turns null by itself.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(f.window->AboutForm);
}

TEST(MainWindow, AboutWindowShowsTheEditionAndClosesOnEsc) {
  struct Case { quint8 edition; QByteArray lang; const char* line; const char* exe; const char* ok; };
  const Case cases[] = {
      {0, "RU", "КОРРЕКТОР\nОБЪЕМА ГАЗА", "EXE-файл: \"nTavo_B.exe\"", "ДА"},
      {1, "EN", "GAS VOLUME\nCORRECTOR", "EXE file: \"nTavo_D.exe\"", "YES"},
      {3, "UA", "ПЛХ", "EXE-файл: \"nTavo_T.exe\"", "ТАК"},
  };
  for (const Case& c : cases) {
    MainFixture f(c.edition, {}, c.lang);
    f.Start();
    // Set inside the callback, so the test fails if the window never opened and the checks in it
    // never ran.
    bool checked = false;
    WhenOpen<shell::TAboutForm>(f.window->AboutForm, [&](shell::TAboutForm* about) {
      EXPECT_EQ(about->focusWidget(), about->OKButton);
      EXPECT_EQ(about->Label6->text().toStdString(), c.line);
      EXPECT_EQ(about->file_exe->text().toStdString(), c.exe);
      EXPECT_EQ(about->OKButton->text().toStdString(), c.ok);
      EXPECT_TRUE(about->Image1->isVisible());
      EXPECT_TRUE(about->address->isVisible());
      EXPECT_TRUE(about->l_http->isVisible());
      // The contact rows name no address, so nothing opens.
      about->l_http->click();
      about->l_mail->click();
      checked = true;
      // Comes last because it closes the window; without it the menu command would never return.
      QTest::keyClick(about->OKButton, Qt::Key_Escape);
    });
    f.window->N5->trigger();
    EXPECT_TRUE(checked) << int(c.edition);
    EXPECT_TRUE(f.desktop.addresses.isEmpty());
  }
}

TEST(AboutWindow, ContactAddressIsTheBareAddressOfTheCaption) {
  const std::pair<const char*, const char*> cases[] = {
      {"E-mail: tavo@example.org", "tavo@example.org"},
      {"Web: https://example.org/tavo", "https://example.org/tavo"},
      {"E-mail: -", ""},
      {"Web: -", ""},
      {"", ""},
  };
  // The address is the text after the label, and a lone "-" stands for no address and gives an
  // empty result. The function is static, so no form is needed.
  for (const auto& [caption, address] : cases)
    EXPECT_EQ(shell::TAboutForm::ContactAddress(caption).toStdString(), address) << caption;
}

TEST(MainWindow, AboutWindowOfEditionTenHidesPictureAndContacts) {
  MainFixture f(10);
  WhenOpen<shell::TAboutForm>(f.window->AboutForm, [](shell::TAboutForm* about) {
    EXPECT_EQ(about->Label6->text(), "uVor");
    EXPECT_FALSE(about->Image1->isVisible());
    for (QWidget* w : {static_cast<QWidget*>(about->address), static_cast<QWidget*>(about->l_http),
                       static_cast<QWidget*>(about->l_mail)})
      EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(about->file_exe->text(), "EXE-файл: \"uVor.exe\"");
    QTest::keyClick(about->OKButton, Qt::Key_Return);
  });
  // Called without Start: the window opens from a main window that has only been constructed.
  f.window->ShowAboutForm();
}

TEST(MainWindow, HideToTrayAndRestore) {
  MainFixture f(1);
  f.Start();
  f.window->HideToTray();
  EXPECT_FALSE(f.window->isVisible());
  EXPECT_EQ(f.desktop.trayAdds, 1);
  EXPECT_TRUE(f.window->itRestore->isEnabled());
  EXPECT_FALSE(f.window->itHide->isEnabled());
  // Calling an empty std::function would throw, so the test stops here if no handler was handed
  // over with the icon.
  ASSERT_TRUE(f.desktop.right);
  f.desktop.right();
  EXPECT_EQ(f.home.ui().messages, QStringList{"Программа \"Tavo_D\" диспетчер"});
  f.window->itRestore->trigger();
  EXPECT_TRUE(f.window->isVisible());
  EXPECT_FALSE(f.window->itRestore->isEnabled());
  // Destroyed by hand while the fake desktop still exists, so that the removal of the icon can be
  // counted. At least one is asked for, as restoring may already have removed it.
  f.window.reset();
  EXPECT_GE(f.desktop.trayRemoves, 1);
}

// A red poll event restores the program only from the tray.
TEST(MainWindow, RestoreFromTrayIfHiddenSlot) {
  MainFixture f(1);
  f.Start();
  // A reference to the slot itself, not a copy, so it follows whatever the window does with the
  // slot.
  const auto& restore = f.home.ctx().Part<shell::Hooks>().RestoreFromTrayIfHidden;
  ASSERT_TRUE(restore);
  // Minimised is not the same as hidden to the tray: the first call must leave the window alone,
  // and only the call after HideToTray brings it back.
  f.window->showMinimized();
  restore();
  EXPECT_TRUE(f.window->isMinimized()) << "not in the tray: left as it is";
  f.window->HideToTray();
  restore();
  EXPECT_TRUE(f.window->isVisible());
  EXPECT_FALSE(f.window->itRestore->isEnabled());
  f.window.reset();
  // The window has to empty the slot when it is destroyed; a handler left behind would reach a
  // window that no longer exists.
  EXPECT_FALSE(f.home.ctx().Part<shell::Hooks>().RestoreFromTrayIfHidden);
}

TEST(MainWindow, TrayRightClickInEditionTenShowsNothing) {
  MainFixture f(10);
  f.Start();
  f.window->TrayRightClick();
  EXPECT_TRUE(f.home.ui().messages.isEmpty());
}

TEST(MainWindow, BlinkingAlternatesWhileOn) {
  MainFixture f;
  f.window->SetBlinking(true);
  // Two entries are needed to compare neighbours, since blinking must switch between on and off.
  ASSERT_TRUE(WaitUntil([&] { return f.desktop.flashes.size() >= 2; }));
  f.window->SetBlinking(false);
  EXPECT_NE(f.desktop.flashes[0], f.desktop.flashes[1]);
  const int seen = f.desktop.flashes.size();
  // Gives a timer that was left running time to flash again, which would raise the count.
  shell::DelayMs(600);
  EXPECT_EQ(f.desktop.flashes.size(), seen);
}

TEST(MainWindow, MaintenanceButtonsLoadTheStructureAndOpenTheTable) {
  MainFixture f;
  QStringList opened;
  auto& hooks = f.home.ctx().Part<shell::MainHooks>();
  // Both load functions return this variable, so one switch makes the later loads fail.
  bool loads = true;
  hooks.LoadStructBD = [&](quint32 bit, int fields, const QString& file) {
    opened << QString("old %1 %2 %3").arg(bit).arg(fields).arg(file);
    return loads;
  };
  hooks.LoadStructBDNewC = [&](quint32 bit, int fields, const QString& file) {
    opened << QString("new %1 %2 %3").arg(bit).arg(fields).arg(file);
    return loads;
  };
  hooks.OpenTabKind = [&](quint32 bit, const QString& cor) { opened << QString("open %1 '%2'").arg(bit).arg(cor); };
  // Button numbers select a table: 0 has bit 8 and 55 fields, 7 has bit 512 and 7 fields, and 22
  // has bit 524288 and goes through the loader for the new kind. The table opens after its
  // structure has loaded, with '0' as the second argument, or an empty one for the gas table.
  f.window->SpeedButtonClick(0);
  f.window->SpeedButtonClick(7);
  f.window->SpeedButtonClick(22);
  EXPECT_EQ(opened, (QStringList{"old 8 55 Work\\Bd_nMon.txt", "open 8 '0'", "old 512 7 Work\\Bd_Gas.txt", "open 512 ''",
                                 "new 524288 24 Work\\Bd_nAlarm.txt", "open 524288 '0'"}));
  // When loading fails, only the load itself may be logged: the table is not opened and the
  // database stays disabled.
  loads = false;
  opened.clear();
  f.window->SpeedButtonClick(1);
  EXPECT_EQ(opened, QStringList{"old 2 53 Work\\Bd_nHour.txt"});
  EXPECT_EQ(f.home.ctx().shell.BDEnabled, 0);
}

// Every control a person can reach carries its caption as accessible name.
void ExpectAccessible(QWidget* root) {
  // Searches all levels below the root but not the root itself. Only buttons and labels with a
  // text are compared; other widgets are passed over.
  for (QWidget* w : root->findChildren<QWidget*>()) {
    QString caption;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) caption = b->text();
    else if (auto* l = qobject_cast<QLabel*>(w)) caption = l->text();
    else continue;
    if (caption.isEmpty()) continue;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr) << w->objectName().toStdString();
    EXPECT_EQ(a->text(QAccessible::Name), caption) << w->objectName().toStdString();
  }
}

TEST(MainWindow, ControlsAndMenuItemsAreFoundByTheirCaptions) {
  MainFixture f(0);
  f.Start();
  ExpectAccessible(f.window.get());
  // The menu items are actions and not child widgets, so the search above does not find them; they
  // are read as children of the bar, in their order on screen.
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(f.window->menuBar());
  ASSERT_NE(bar, nullptr);
  QStringList names;
  for (int i = 0; i < bar->childCount(); ++i) names << bar->child(i)->text(QAccessible::Name);
  EXPECT_EQ(names, (QStringList{"КОРРЕКТОР", "УСТАНОВКИ", "СПРАВКА", "ВЫХОД"}));
  WhenOpen<shell::TAboutForm>(f.window->AboutForm, [](shell::TAboutForm* about) {
    ExpectAccessible(about);
    // Ends the modal loop so that ShowAboutForm can return.
    about->accept();
  });
  f.window->ShowAboutForm();
}

TEST(Screenshots, MainSplashAndAboutWindows) {
  MainFixture f(0);
  f.Start();
  EXPECT_TRUE(f.window->grab().save(ShotPath("main_window.png")));
  shell::TSplashForm splash(f.home.ctx());
  splash.show();
  EXPECT_EQ(splash.size(), QSize(264, 157));
  EXPECT_TRUE(splash.grab().save(ShotPath("splash_window.png")));
  // ShowAboutForm blocks, so the picture of the about window has to be taken from inside its loop.
  WhenOpen<shell::TAboutForm>(f.window->AboutForm, [](shell::TAboutForm* about) {
    shell::DelayMs(80);  // the caption tick
    EXPECT_TRUE(about->grab().save(ShotPath("about_window.png")));
    about->accept();
  });
  f.window->ShowAboutForm();
  EXPECT_TRUE(QFileInfo::exists(ShotPath("about_window.png")));
}

}  // namespace
