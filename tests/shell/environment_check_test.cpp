/*
 * Tests of the start-up check, which fills the shell state from the executable's name, the screen
 * and the settings file. CheckEnvironment takes its input from the context and the home folder, so
 * a test puts the name, files and hooks in place first and then looks at the state, the hook log
 * and the messages. The locale test also changes settings of the whole process and puts them back
 * at its end.
 */
#include <QDir>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <clocale>
#include <gtest/gtest.h>

#include "hook_recorder.h"
#include "shell/environment_check.h"
#include "shell/settings_file.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

using R = shell::SettingsRecord;

// Switches the C library to a Russian locale (decimal comma), compiling one into a temporary
// folder when the system has none installed. False when neither works.
bool UseRussianCLocale(const QString& scratch) {
  // setlocale returns null for a locale that is not installed. On success it changes the whole
  // process, so the caller has to save the old locale first and restore it later.
  if (std::setlocale(LC_ALL, "ru_RU.UTF-8")) return true;
  const QString dir = scratch + "/locales";
  QDir().mkpath(dir);
  QProcess::execute("localedef", {"-i", "ru_RU", "-f", "UTF-8", dir + "/ru_RU.UTF-8"});
  // LOCPATH tells the C library where to look for compiled locales, so it must be set before the
  // second attempt. The result of localedef is not checked; that second attempt decides.
  qputenv("LOCPATH", dir.toLocal8Bit());
  return std::setlocale(LC_ALL, "ru_RU.UTF-8") != nullptr;
}

TEST(EnvironmentCheck, RunsTheStartUpStepsInOrder) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  // A screen with 64 pixels taken at its left edge: the free area starts at x = 64, and this is
  // the value FormLeft must get.
  home.ctx().Part<shell::Hooks>().GetScreen = [] {
    return shell::ScreenInfo{QRect(0, 0, 1920, 1080), QRect(64, 0, 1856, 1080)};
  };
  shell::State& s = home.ctx().shell;
  s.ExeFileName = "nTavo_V";
  // The first line is a version tag that must match for the rest to be used; the second is the
  // port that ends up in ComboBox_nRS232.
  home.Write("Work\\FileInRS.000", "Tavo-3.66\r\nCOM4\r\n");
  shell::CheckEnvironment(home.ctx());
  EXPECT_EQ(s.ProgEdition, 2);
  EXPECT_EQ(s.IsNTFamily, 1);
  EXPECT_EQ(s.FormLeft, 64);
  EXPECT_TRUE(s.SysInfoText.startsWith(QString::fromUtf16(u"тек.сост.: \""))) << s.SysInfoText.toStdString();
  EXPECT_TRUE(s.SysInfoText.contains("\"1920 x 1080\""));
  // The closing pair does not follow the screen: the size here is 1920 x 1080, yet the text ends
  // in 1280x720.
  EXPECT_TRUE(s.SysInfoText.endsWith("\"Win98SE\", \"1280x720\""));
  EXPECT_EQ(s.PackTempFile, home.Path("Current\\2E57E7D74DA44E659614C6E556BCB790.dat"));
  EXPECT_EQ(s.PackFolder, home.Path("pack") + "/");
  EXPECT_EQ(home.ctx().Part<R>().Text(R::ComboBox_nRS232), "COM4");
  EXPECT_EQ(s.BDEnabled, 1) << "the viewer's database box is unchecked";
  // Only the first five calls are held to an exact order; the later ones are merely looked up in
  // the log.
  const QStringList head = hooks.log.mid(0, 5);
  EXPECT_EQ(head, QStringList({"ClearArcDecodeByte", "ClearPollCycleFlag", "DefaultPageSetup", "SetCorCaptions",
                               "FillSpeedListNewP"}));
  EXPECT_TRUE(hooks.log.contains("ResetPollMode"));
  EXPECT_FALSE(hooks.Visible("TCorrect.N15"));
}

TEST(EnvironmentCheck, TheDeviceLineStartNamesChooseTheirEditionsAtStart) {
  const std::pair<const char*, int> names[] = {{"nTavo_J", 4}, {"nTavo_C.exe", 7}, {"nTavo_M", 9}};
  for (auto [name, edition] : names) {
    testsupport::TempHome home;
    home.ctx().shell.ExeFileName = name;
    shell::CheckEnvironment(home.ctx());
    EXPECT_EQ(home.ctx().shell.ProgEdition, edition) << name;
    EXPECT_EQ(home.ctx().shell.AppTitle, QString::fromUtf16(u"ПО uVor\"")) << name;
  }
}

TEST(EnvironmentCheck, TaskBarAtTheBottomGivesLeftZeroAndNoScreenGivesZeroSize) {
  testsupport::TempHome home;
  home.ctx().Part<shell::Hooks>().GetScreen = [] {
    // A bar at the bottom takes 40 pixels of height and leaves the left edge at 0, so FormLeft is
    // 0 while the size is still that of the full screen.
    return shell::ScreenInfo{QRect(0, 0, 1280, 720), QRect(0, 0, 1280, 680)};
  };
  EXPECT_EQ(shell::GetScreenSize(home.ctx()), "1280 x 720");
  EXPECT_EQ(home.ctx().shell.FormLeft, 0);
  // The slot is a function object that may be empty; the size then falls back to "0 x 0".
  home.ctx().Part<shell::Hooks>().GetScreen = nullptr;
  EXPECT_EQ(shell::GetScreenSize(home.ctx()), "0 x 0");
}

TEST(EnvironmentCheck, WrongTagIsReadTwiceAndTheWorkingStateStillResets) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  home.ctx().shell.ExeFileName = "uVor";
  // The tag differs from the accepted "Tavo-3.66" in its last digit, so the file is refused with
  // one message and one request to close. COM1 at the end shows that COM4 was not taken over from
  // the refused file.
  home.Write("Work\\FileInRS.000", "Tavo-3.65\r\nCOM4\r\n");
  shell::CheckEnvironment(home.ctx());
  EXPECT_EQ(home.ui().messages.size(), 1);
  EXPECT_EQ(hooks.log.count("CloseMainWindow"), 1);
  EXPECT_EQ(hooks.log.count("ArrangeInRS232"), 1) << "the second reading finds no file";
  EXPECT_TRUE(hooks.log.contains("ResetPollMode"));
  EXPECT_EQ(home.ctx().Part<R>().Text(R::ComboBox_nRS232), "COM1");
}

// The user's locale settings are never changed, and a Russian locale changes no byte the
// program writes.
TEST(EnvironmentCheck, UserLocaleIsUntouchedAndChangesNoFileByte) {
  // The reference bytes are written before any locale is changed. The value 1500 has four digits,
  // so a grouping mark would show if the number were formatted by the user's locale.
  testsupport::TempHome plain;
  plain.ctx().shell.ExeFileName = "uVor";
  shell::CheckEnvironment(plain.ctx());
  plain.ctx().Part<R>().SetText(R::SpinEdit6, "1500");
  ASSERT_TRUE(shell::WriteSettings(plain.ctx(), false));
  const QByteArray expected = plain.Read("Work\\FileInRS.000");

  // Saved before the switch, because the helper below changes the C locale and may touch the
  // environment. LOCPATH is not compared later, since the helper itself may set it.
  const QByteArray lcAll = qgetenv("LC_ALL"), lang = qgetenv("LANG");
  const std::string cLocale = std::setlocale(LC_ALL, nullptr);
  QTemporaryDir scratch;
  const bool haveRussian = UseRussianCLocale(scratch.path());
  if (haveRussian) {
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  }
  // Taken after the switch to Russian, so the comparison further down tells what CheckEnvironment
  // did and not what this test did.
  const std::string processLocale = std::setlocale(LC_ALL, nullptr);
  // From here a plain QLocale() would use a decimal comma. The "." expected below therefore shows
  // that the program puts its own notation in place, while QLocale::system() must stay the same.
  QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
  const QLocale system = QLocale::system();

  testsupport::TempHome home;
  home.ctx().shell.ExeFileName = "uVor";
  shell::CheckEnvironment(home.ctx());
  home.ctx().Part<R>().SetText(R::SpinEdit6, "1500");
  ASSERT_TRUE(shell::WriteSettings(home.ctx(), false));
  EXPECT_EQ(home.Read("Work\\FileInRS.000"), expected);
  EXPECT_EQ(QLocale().decimalPoint(), ".") << "the program's own notation";
  EXPECT_EQ(QLocale::system(), system);
  EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), processLocale);
  EXPECT_EQ(qgetenv("LC_ALL"), lcAll);
  EXPECT_EQ(qgetenv("LANG"), lang);
  EXPECT_TRUE(home.ctx().shell.KeptDecimalSep.isNull()) << "nothing to put back at exit";

  // The C locale, LOCPATH and Qt's default locale belong to the process, so they are put back for
  // the tests that run after this one.
  std::setlocale(LC_ALL, cLocale.c_str());
  qunsetenv("LOCPATH");
  QLocale::setDefault(QLocale::c());
  if (!haveRussian) GTEST_LOG_(INFO) << "no ru_RU.UTF-8 C locale; only the Qt default locale was Russian";
}

}  // namespace
