/*
 * Drives the settings window as a user would and checks the three places where a setting lives:
 * the widget, the settings record and the file on disk. Widget edits go into the record, saving
 * writes the record to the file, and closing without saving brings back the earlier values. Other
 * tests cover the layout of each edition, the language choice, the folder section and the port
 * lists, including the links made under Ports. The fixture opens the window without its modal loop
 * and counts the calls that would close the program or change the view. The final test goes
 * through the real modal openings instead.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTimer>
#include <QTreeView>
#include <QFileSystemModel>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include "link/port_choices.h"
#include "link/settings_actions.h"
#include "link/settings_layout.h"
#include "link/debug_log.h"
#include "link/handlers.h"
#include "link/link_register.h"
#include "link/ui/debug_window.h"
#include "link/ui/link_windows.h"
#include "link/ui/settings_window.h"
#include "support/screenshot.h"
#include "shell/codec1251.h"
#include "shell/editions.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/ui/main_window.h"
#include "shell/settings_file.h"
#include "shell/settings_record.h"
#include "support/pseudo_terminal.h"
#include "support/screen_reader.h"
#include "support/temp_home.h"

namespace {

using testsupport::Pty;

using R = shell::SettingsRecord;
const QString kFile = "Work\\FileInRS.000";

struct SettingsFixture : ::testing::Test {
  // Binds the settings hooks and replaces the main window's reactions with counters, so a test can
  // tell whether the program would have ended. Language 2 appears as "RU" in the language box, 3
  // as "EN".
  SettingsFixture() {
    devlink::BindSettingsHooks(ctx());
    auto& hooks = ctx().Part<shell::Hooks>();
    hooks.CloseMainWindow = [this] { ++mainClosed; };
    hooks.SetSettingsView = [this] { ++settingsView; };
    ctx().shell.LangUI = 2;
  }
  shell::AppContext& ctx() { return home.ctx(); }
  R& rec() { return ctx().Part<R>(); }

  // Opens the window as the main menu does, without the modal loop.
  devlink::TInRS232& Open() {
    // On a second call the new window is built before the old one is destroyed. OpenInRS232 then
    // runs before show, so the window first appears with the opened settings.
    window = std::make_unique<devlink::TInRS232>(ctx());
    devlink::OpenInRS232(ctx());
    window->resize(1100, 560);
    window->show();
    QApplication::processEvents();
    return *window;
  }
  // A missing control is reported by name here, but the null pointer is still returned to the
  // caller.
  template <class W>
  W* Find(const char* name) {
    W* w = window->findChild<W*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  QAction* Menu(const char* name) { return window->findChild<QAction*>(name); }
  // Indexes count from zero, so lines[1] is the second line of the file.
  QStringList FileLines() { return shell::FromCp1251(home.Read(kFile)).split("\r\n"); }

  // Declared before window, so the window is destroyed while the context it refers to still
  // exists.
  testsupport::TempHome home;
  std::unique_ptr<devlink::TInRS232> window;
  int mainClosed = 0, settingsView = 0;
};

TEST_F(SettingsFixture, SavedControlsLandInTheirLinesAndShowAgainOnReopening) {
  Open();
  Find<QComboBox>("ComboBox_nRS232")->setEditText("COM3");
  QComboBox* speed = Find<QComboBox>("ComboBox1");
  speed->setCurrentIndex(speed->findText("9600"));
  // Qt emits textActivated for a choice made by the user, not for setCurrentIndex, so the test has
  // to send it itself.
  emit speed->textActivated("9600");
  Find<QSpinBox>("SpinEdit4")->setValue(3000);
  Find<QSpinBox>("SpinEdit1")->setValue(4);
  QLineEdit* init = Find<QLineEdit>("Edit_InitMod");
  init->clear();
  // Typed as key presses, so the text passes through the same edit signals as a user's input.
  QTest::keyClicks(init, "ATZ");
  Find<QCheckBox>("CheckBox_ModemYes")->click();
  Find<QCheckBox>("chTavoRS")->click();
  Menu("N2")->trigger();
  QApplication::processEvents();

  const QStringList lines = FileLines();
  // Guards the indexes used below, the highest of which is 26.
  ASSERT_GE(lines.size(), 32);
  EXPECT_EQ(lines[0], "Tavo-3.66");
  EXPECT_EQ(lines[1], "COM3");
  EXPECT_EQ(lines[4], "9600");
  EXPECT_EQ(lines[5], "3000");
  EXPECT_EQ(lines[6], "4");
  EXPECT_EQ(lines[9], "1");   // CheckBox_ModemYes
  EXPECT_EQ(lines[11], "ATZ");
  EXPECT_EQ(lines[24], "1");  // chTavoRS
  EXPECT_EQ(lines[26], "1");  // cbModem_MB follows the modem box
  EXPECT_FALSE(window->isVisible()) << "saving closes the window";
  EXPECT_EQ(mainClosed, 0);

  // A fresh program on the same folder shows the saved values.
  shell::AppContext again(home.ctx().Paths());
  devlink::BindSettingsHooks(again);
  ASSERT_TRUE(shell::ReadSettings(again));
  window = std::make_unique<devlink::TInRS232>(again);
  devlink::OpenInRS232(again);
  window->show();
  QApplication::processEvents();
  EXPECT_EQ(Find<QComboBox>("ComboBox_nRS232")->currentText(), "COM3");
  EXPECT_EQ(Find<QComboBox>("ComboBox1")->currentText(), "9600");
  EXPECT_EQ(Find<QSpinBox>("SpinEdit4")->value(), 3000);
  EXPECT_EQ(Find<QLineEdit>("Edit_InitMod")->text(), "ATZ");
  EXPECT_TRUE(Find<QCheckBox>("CheckBox_ModemYes")->isChecked());
  // isHidden reports the widget's own state, whether or not its parents are on screen.
  EXPECT_TRUE(Find<QWidget>("pRS_Tavo")->isHidden()) << "the switch-off box hides its panel";
  // The window refers to the local context, which ends with this test body, before the fixture's
  // members are destroyed. It has to go first.
  window.reset();
}

TEST_F(SettingsFixture, SavingRerunsTheStartUpStepsOnTheSavedSettings) {
  ctx().shell.BDEnabled = 1;
  QStringList closed;
  auto& main = ctx().Part<shell::MainHooks>();
  main.CloseTabBD = [&closed](quint32 kinds) { closed << QString("CloseTabBD:%1").arg(kinds); };
  main.CloseArcTabsBD = [&closed] { closed << "CloseArcTabsBD"; };
  Open();
  QLineEdit* code = Find<QLineEdit>("LabeledEdit1");
  EXPECT_EQ(code->echoMode(), QLineEdit::Password) << "the access code is not shown";
  QTest::keyClicks(code, "642");
  Menu("N2")->trigger();
  EXPECT_EQ(closed, QStringList({"CloseTabBD:1", "CloseArcTabsBD"}));
  EXPECT_EQ(home.ui().opened, QStringList{"TWr_BD:1"}) << "the start-up step window runs again";
  EXPECT_TRUE(home.Exists(kFile));
  // Lets queued work run first, so a deferred clearing of the code would be noticed.
  QApplication::processEvents();
  EXPECT_EQ(rec().Text(R::LabeledEdit1), "642") << "the saved code stays for the start-up steps";
}

TEST_F(SettingsFixture, AFileThatCannotBeWrittenIsReported) {
  // A plain file named Work stops the folder of that name from being created, so the settings file
  // inside it cannot be opened.
  home.Write("Work", "a file where the folder belongs");
  Open();
  Menu("N2")->trigger();
  ASSERT_EQ(home.ui().messages.size(), 1);
  EXPECT_TRUE(home.ui().messages[0].startsWith(QString::fromUtf16(u"Ошибка записи файла ")));
}

TEST_F(SettingsFixture, ClosingWithoutSavingDropsTheEditsAndKeepsTheProgram) {
  Open();
  Find<QSpinBox>("SpinEdit4")->setValue(1234);
  QTest::keyClicks(Find<QLineEdit>("LabeledEdit1"), "1");
  // Takes the same way out as the Escape key does in a dialog.
  window->reject();
  EXPECT_EQ(rec().Text(R::SpinEdit4), "6000") << "no settings file: the values of the opening";
  EXPECT_EQ(rec().Text(R::LabeledEdit1), "");
  EXPECT_EQ(mainClosed, 0);

  // With a settings file the file's values come back.
  rec().SetText(R::SpinEdit4, "2500");
  // Puts 2500 on disk, so the next closing has a file to go back to. The edit to 99 must then be
  // lost in favour of 2500, not of the 6000 seen above.
  ASSERT_TRUE(shell::WriteSettings(ctx(), false));
  Open();
  Find<QSpinBox>("SpinEdit4")->setValue(99);
  QTest::keyClick(window.get(), Qt::Key_Escape);
  EXPECT_EQ(rec().Text(R::SpinEdit4), "2500");
  EXPECT_EQ(mainClosed, 0);
  EXPECT_EQ(home.Read("Work\\Type_Leng.000"), "RU\r\n") << "the language choice is saved on closing";
}

TEST_F(SettingsFixture, ClosingWithAChangedLanguageEndsTheProgram) {
  Open();
  QComboBox* lang = Find<QComboBox>("CB_LANGUAGE");
  EXPECT_EQ(lang->currentText(), "RU");
  lang->setCurrentIndex(lang->findText("EN"));
  emit lang->textActivated("EN");
  // Leaves through the menu without saving. The changed language is what makes the main window
  // close here; the tests above leave with the same language and count no closing.
  Menu("N1")->trigger();
  EXPECT_EQ(mainClosed, 1);
  EXPECT_EQ(ctx().shell.LangUI, 3);
}

TEST_F(SettingsFixture, CaptionsFollowTheLanguageAndNameTheControls) {
  ctx().shell.LangUI = 3;
  Open();
  EXPECT_EQ(window->windowTitle(), "SETTINGS");
  EXPECT_EQ(Menu("N2")->text(), "SAVE");
  EXPECT_EQ(Find<QSpinBox>("SpinEdit4")->accessibleName(), "Read timeout (ms)");
  EXPECT_EQ(Find<QCheckBox>("chSpRS_On")->text(), "additional functions");
  EXPECT_EQ(Find<QComboBox>("CB_LANGUAGE")->currentText(), "EN");

  // The synchronisation folder is read as it shows, and described by its box.
  auto* dir = Find<QLabel>("StaticText_DirSynch");
  rec().SetCaption(R::StaticText_DirSynch, "/srv/synch");
  EXPECT_EQ(ScreenReaderText(dir, QAccessible::Name), "/srv/synch");
  // simplified() evens out line breaks and repeated spaces in the caption before the comparison.
  EXPECT_EQ(ScreenReaderText(dir, QAccessible::Description), rec().Caption(R::GroupBox_Synch).simplified());
  // Without this, two empty strings would satisfy the comparison above.
  EXPECT_FALSE(rec().Caption(R::GroupBox_Synch).isEmpty());
}

// The edition layouts the window shows.
struct EditionCase {
  // One row per edition: the controls that must be hidden or visible, the resulting form height,
  // and how often the view hook is called while opening.
  quint8 edition;
  QStringList hidden, shown;
  int height;  // form height of the record; 0: not checked
  int settingsView;
};

TEST_F(SettingsFixture, EditionLayouts) {
  const EditionCase cases[] = {
      {0, {"Panel2", "pRS_Mod", "pRS_DRN", "pLPT", "GroupBox_Synch", "Panel7", "chStopMod"}, {"pRS_Tavo"}, 370, 0},
      {1, {"GroupBox_Synch", "GroupBox_Modem"}, {"CheckBox_SynchBD", "CheckBox_Modify", "conRS", "pRS_Mod"}, 320, 0},
      {2, {"pRS_Mod", "pRS_DRN", "pLPT", "Panel7", "conRS"}, {"GroupBox_Synch", "CheckBox_SynchBD"}, 360, 0},
      {3, {"chStopMod", "CheckBox_SynchBD"}, {"pRS_Mod", "CheckBox_ModemYes"}, 360, 1},
      {10, {"chStopMod", "CheckBox_SynchBD", "GroupBox_Synch"}, {"pRS_Mod", "Panel2"}, 320, 1},
  };
  for (const EditionCase& c : cases) {
    SCOPED_TRACE(c.edition);
    // Each edition gets its own folder and context, because the layout steps change the record and
    // would carry over into the next case.
    testsupport::TempHome fresh;
    shell::AppContext& x = fresh.ctx();
    devlink::BindSettingsHooks(x);
    int view = 0;
    x.Part<shell::Hooks>().SetSettingsView = [&view] { ++view; };
    x.shell.ProgEdition = c.edition;
    R& r = x.Part<R>();
    // The start-up's database permission and the edition's own layout.
    r.SetChecked(R::CheckBox_PermitBD, c.edition != 1 && c.edition != 2);
    if (c.edition == 0 || c.edition == 3) shell::ChooseEditionByName(x, c.edition == 0 ? "nTavo_B.exe" : "nTavo_T.exe");
    if (c.edition == 2) shell::SetViewerMode(x);
    if (c.edition == 3) {
      r.SetChecked(R::CheckBox_ModemYes, true);
      r.SetChecked(R::cbModem_MB, true);
    }
    r.SetChecked(R::chTavoRS, true);
    shell::ReadSettings(x);
    devlink::TInRS232 w(x);
    devlink::OpenInRS232(x);
    w.show();
    QApplication::processEvents();
    // The lookup comes first so that a misspelt name fails instead of passing as not visible.
    for (const QString& name : c.hidden) EXPECT_TRUE(w.findChild<QObject*>(name) && !r.Visible(name)) << name.toStdString();
    for (const QString& name : c.hidden) {
      // The record's flag alone does not prove that the window followed it, so the widget is
      // checked too. Names that belong to no widget are skipped here.
      if (auto* widget = w.findChild<QWidget*>(name)) {
        EXPECT_TRUE(widget->isHidden()) << name.toStdString();
      }
    }
    for (const QString& name : c.shown) EXPECT_TRUE(r.Visible(name)) << name.toStdString();
    if (c.height) {
      EXPECT_EQ(r.FormSize().height(), c.height);
    }
    EXPECT_EQ(view, c.settingsView);
    SaveScreenshot(w, QString("TInRS232_edition%1").arg(c.edition));
  }
}

TEST_F(SettingsFixture, SynchronisationSectionsAndDatabaseBox) {
  ctx().shell.ProgEdition = 1;
  rec().SetChecked(R::CheckBox_PermitBD, false);
  rec().SetCaption(R::StaticText_DirSynch, home.Path("Work"));
  QDir().mkpath(home.Path("Work"));
  Open();
  EXPECT_FALSE(Find<QWidget>("CheckBox_PermitBD")->toolTip().isEmpty()) << "edition 1 shows the hint";
  QTreeView* tree = window->findChild<QTreeView*>();
  ASSERT_NE(tree, nullptr);
  // The tree opens on the folder named by the caption, which is why the folder is created before
  // the window.
  EXPECT_EQ(static_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex()), home.Path("Work"));
  Find<QCheckBox>("CheckBox_SynchBD")->click();
  EXPECT_TRUE(rec().Visible(R::GroupBox_Synch));
  EXPECT_FALSE(rec().Visible(R::ShellTreeView_DirSynch));
  EXPECT_EQ(rec().Value(R::GroupBox_Synch), 40);
  // The group is 40 high without its tree and 200 with it. The form is therefore 160 shorter than
  // in the later check: 560 - 160 - 40 = 360 now, 520 once the tree shows.
  EXPECT_EQ(rec().FormSize().height(), 560 - 160 - 40);
  Find<QCheckBox>("CheckBox_Modify")->click();
  EXPECT_TRUE(rec().Visible(R::ShellTreeView_DirSynch));
  EXPECT_EQ(rec().Value(R::GroupBox_Synch), 200);
  EXPECT_EQ(rec().FormSize().height(), 560 - 40);
  SaveScreenshot(*window, "TInRS232_synchronisation");

  // The database switched off takes the synchronisation boxes with it.
  rec().SetEnabled(R::CheckBox_PermitBD, true);
  // click() does nothing on a disabled box, hence the enabling just before.
  Find<QCheckBox>("CheckBox_PermitBD")->click();
  EXPECT_FALSE(rec().Checked(R::CheckBox_SynchBD));
  EXPECT_FALSE(rec().Visible(R::CheckBox_SynchBD));
  EXPECT_FALSE(rec().Visible(R::GroupBox_Synch));
  EXPECT_TRUE(Find<QWidget>("GroupBox_Synch")->isHidden());
}

TEST_F(SettingsFixture, PortButtonsListTheMappedPortsThatExist) {
  Pty a, b;
  ASSERT_FALSE(a.name().isEmpty());
  QDir().mkpath(home.Path("Ports"));
  ASSERT_TRUE(QFile::link(a.name(), home.Path("Ports/COM2")));
  ASSERT_TRUE(QFile::link(b.name(), home.Path("Ports/COM5")));
  // The link exists but leads nowhere. Its number is below the port count set next, so the missing
  // target is the reason for leaving it out.
  ASSERT_TRUE(QFile::link("/nowhere/tty", home.Path("Ports/COM3")));
  ctx().shell.ComPortCount = 6;
  Open();
  EXPECT_NE(Find<QWidget>("sbRS_Tavo"), nullptr);
  // This button refills the list of pRSV_nRS; the list of ComboBox_nRS232 must keep its entries.
  devlink::RefillPortList(ctx(), R::sbRS_Tavo);
  const QStringList items = rec().Items(R::pRSV_nRS);
  EXPECT_TRUE(items.contains("COM2"));
  EXPECT_TRUE(items.contains("COM5"));
  EXPECT_FALSE(items.contains("COM3")) << "a link to no device is no port";
  EXPECT_EQ(rec().Items(R::ComboBox_nRS232).size(), 35) << "only the list of the button is refilled";
}

// Serial devices that no COM name reaches yet are offered under free COM names; choosing one
// links Ports/COMn to it, and the settings file keeps the bare COM name.
TEST_F(SettingsFixture, SerialDevicesAreOfferedUnderFreeComNames) {
  Pty mapped, adapter;
  ASSERT_FALSE(adapter.name().isEmpty());
  QDir().mkpath(home.Path("Ports"));
  ASSERT_TRUE(QFile::link(mapped.name(), home.Path("Ports/COM1")));
  ctx().shell.ComPortCount = 6;
  // Replaces the search for devices with two fixed ones, so the result does not depend on the
  // hardware of the machine. COM1 already leads to the first.
  ctx().Part<devlink::PortChoiceState>().Devices = [&] {
    return QList<platform::SerialDevice>{{mapped.name(), "mapped"}, {adapter.name(), "USB adapter"}};
  };
  // Picks out the device entries by their space: an offer reads "COMn (device: description)", a
  // plain port name has none.
  const auto devicesOffered = [this](R::Id list) {
    QStringList offered;
    for (const QString& item : rec().Items(list))
      if (item.contains(' ')) offered << item;
    return offered;
  };
  Open();
  const QStringList offered = devicesOffered(R::ComboBox_nRS232);
  ASSERT_EQ(offered.size(), 1) << "the device COM1 reaches is not offered again";
  EXPECT_EQ(devicesOffered(R::pDrnV_nRS), offered);
  const QString item = offered[0];
  EXPECT_TRUE(item.endsWith(" (" + adapter.name() + ": USB adapter)")) << item.toStdString();
  // The part before the first space is the free COM name proposed for the adapter.
  const QString name = item.section(' ', 0, 0);
  EXPECT_NE(name, "COM1");
  // Listing a device must not touch the disk; the link appears once the entry is chosen.
  EXPECT_FALSE(QFileInfo(home.Path("Ports/" + name)).isSymLink());

  emit Find<QComboBox>("ComboBox_nRS232")->textActivated(item);
  // The record keeps the bare name without the description, and that is what reaches the second
  // line of the file.
  EXPECT_EQ(rec().Text(R::ComboBox_nRS232), name);
  EXPECT_EQ(QFileInfo(home.Path("Ports/" + name)).symLinkTarget(), adapter.name());
  EXPECT_TRUE(platform::PortExists(ctx().Paths().DirProg(), name));

  devlink::SaveInRS232(ctx());
  EXPECT_EQ(FileLines()[1], name);
  // Refilled after the link was made: the name now counts as an ordinary port, and the adapter is
  // no longer offered as a device.
  devlink::RefillPortList(ctx(), R::sbRS_Mod);
  EXPECT_TRUE(rec().Items(R::ComboBox_nRS232).contains(name));
  EXPECT_TRUE(devicesOffered(R::ComboBox_nRS232).isEmpty()) << "every device has its COM name now";
}

}  // namespace

namespace {

TEST(LinkWindows, StartUpWindowsBindTheLinkAndOpenModally) {
  testsupport::TempHome home;
  home.ctx().shell.LangUI = 3;
  devlink::RegisterLink(home.ctx());
  shell::TMenuCorr owner(home.ctx());
  devlink::LinkWindows windows(home.ctx(), owner);
  // The length is passed explicitly because the frame contains zero bytes, which would end a plain
  // C string early.
  home.ctx().Part<devlink::Handlers>().LogTxRS(QByteArray("\x40\x00\x00\xBF", 4));
  EXPECT_TRUE(windows.Debugger().Memo(devlink::DebugLog::Memo1)->toPlainText().contains("40 00 00 BF"));

  QString title;
  // Queued before the opening below, which blocks in its modal loop. The loop runs this callback,
  // which notes the title and closes the window; without it the test would hang.
  QTimer::singleShot(0, &windows.Settings(), [&] {
    title = windows.Settings().windowTitle();
    windows.Settings().reject();
  });
  ASSERT_TRUE(home.ctx().Part<shell::MainHooks>().ShowInRS232) << "the main menu's УСТАНОВКИ";
  home.ctx().Part<shell::MainHooks>().ShowInRS232();
  EXPECT_EQ(title, "SETTINGS");
  // The language at opening is remembered, so closing can tell whether it was changed.
  EXPECT_EQ(home.ctx().Part<devlink::SettingsWindowState>().LangBefore, 3);
  EXPECT_TRUE(home.Exists("Work\\Type_Leng.000")) << "closing saved the language";

  bool debuggerShown = false;
  // The same arrangement for the debug window: visibility is noted from inside its modal loop,
  // because the window is closed again by the time OpenByName returns.
  QTimer::singleShot(0, &windows.Debugger(), [&] {
    debuggerShown = windows.Debugger().isVisible();
    windows.Debugger().reject();
  });
  EXPECT_TRUE(owner.OpenByName("TDebug_RS", 0));
  EXPECT_TRUE(debuggerShown);
}

}  // namespace
