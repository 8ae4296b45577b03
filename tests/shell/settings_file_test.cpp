/*
 * Checks the settings file in both directions: controls of a settings record written out as text
 * lines, and such lines read back into the controls. The first line is a version tag and the
 * meaning of the others depends on their position, so tests change a line by its zero-based index
 * in a copy of the default list. With the right tag, reading fills the controls and replaces and
 * reports unusable values. With a wrong tag it moves files into a dated folder, tells the person
 * and closes the main window. Temporary home folders keep the cases apart.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "hook_recorder.h"
#include "shell/codec1251.h"
#include "shell/settings_file.h"
#include "shell/settings_record.h"
#include "support/temp_home.h"

namespace {

using R = shell::SettingsRecord;
const QString kFile = "Work\\FileInRS.000";

// Ends the last line with CR LF as well, so the result can be compared byte for byte with a
// written file. An empty string gives an empty line, which is not the same as a line missing at
// the end.
QByteArray Lines(const QStringList& lines) {
  QByteArray bytes;
  for (const QString& l : lines) bytes += shell::ToCp1251(l) + "\r\n";
  return bytes;
}

// The file the design-time values give, line by line.
const QStringList kDefaultLines = {
    "Tavo-3.66", "COM1", "COM1", "LPT1",   "19200", "6000", "6", "1111100000000", "0", "0", "30",
    "ATE0",      "0378", "0",    "0",      "0",     "1",    "0", "StaticText_DirSynch", "COM1",
    "115200",    "700",  "6",    "COM1",   "0",     "0",    "0", "0", "20", "1", "0", "0"};

// A fresh context, with no control touched, must give exactly these 32 lines, index 0 to 31.
// Changing a control's design-time value, or the order of writing, means changing the list too,
// and the tests that damage one of its lines by index depend on that order.
TEST(SettingsFile, DefaultsAreWrittenByteForByte) {
  testsupport::TempHome home;
  ASSERT_TRUE(shell::WriteSettings(home.ctx(), false));
  EXPECT_EQ(home.Read(kFile), Lines(kDefaultLines));
}

TEST(SettingsFile, ChangedValuesRoundTripThroughTheFile) {
  testsupport::TempHome home;
  home.ctx().shell.ProgEdition = 2;
  R& rec = home.ctx().Part<R>();
  rec.SetText(R::ComboBox_nRS232, "COM12");
  rec.SetText(R::ComboBox_RS_USB, "COM3");
  // Written as "LPT?" below, not as a numbered port; the second home must give the same text again
  // after reading it.
  rec.CheckLptRadio(3);
  rec.SetText(R::ComboBox1, "9600");
  rec.SetText(R::SpinEdit4, "2500");
  rec.SetText(R::SpinEdit1, "3");
  for (R::Id box : {R::CheckBox1, R::CheckBox2, R::CheckBox3, R::CheckBox4, R::CheckBox5}) rec.SetChecked(box, false);
  for (R::Id box : {R::CheckBox6, R::CheckBox12, R::CheckBox14}) rec.SetChecked(box, true);
  rec.SetText(R::SpinEdit6, "15");
  rec.SetChecked(R::CheckBox_ModemYes, true);
  rec.SetText(R::Edit_Break, "45");
  rec.SetText(R::Edit_InitMod, "AT&F E0");
  rec.SetText(R::Edit_AdrLPT, "03BC");
  rec.SetChecked(R::CheckBox_EraseCOM, true);
  rec.SetChecked(R::CheckBox_ErUSB, true);
  rec.SetChecked(R::CheckBox_PermitBD, false);
  rec.SetChecked(R::CheckBox_SynchBD, true);
  rec.SetCaption(R::StaticText_DirSynch, QString::fromUtf16(u"/srv/Синхр"));
  rec.SetText(R::pRSV_nRS, "COM5");
  rec.SetText(R::pRSV_Speed, "57600");
  rec.SetText(R::pRSV_Tout, "900");
  rec.SetText(R::pRSV_Repeat, "4");
  rec.SetText(R::pDrnV_nRS, "COM6");
  rec.SetChecked(R::chTavoDRN, true);
  rec.SetChecked(R::chSpRS_On, true);
  rec.SetText(R::eTM_WaitWr, "0");
  rec.SetChecked(R::chInitPort, false);
  rec.SetText(R::eTM_WaitWrNewP, "35");
  rec.SetChecked(R::chStopMod, true);
  ASSERT_TRUE(shell::WriteSettings(home.ctx(), false));
  const QByteArray written = home.Read(kFile);
  EXPECT_EQ(written, Lines({"Tavo-3.66", "COM12", "COM3", "LPT?", "9600", "2500", "3", "0000010000101", "15", "1",
                            "45", "AT&F E0", "03BC", "1", "1", "0", "0", "1", QString::fromUtf16(u"/srv/Синхр"), "COM5",
                            "57600", "900", "4", "COM6", "0", "1", "0", "1", "0", "0", "35", "1"}));
  EXPECT_TRUE(written.contains("/srv/\xD1\xE8\xED\xF5\xF0\r\n")) << "code page 1251 on disk";

  // A second home starts from design-time values, so whatever it writes back must have come from
  // the file. A value that is written but not read would show up as a difference in the last
  // comparison.
  testsupport::TempHome other;
  other.ctx().shell.ProgEdition = 2;
  other.Write(kFile, written);
  ASSERT_TRUE(shell::ReadSettings(other.ctx()));
  // The path in the shell state gains a closing backslash, while the caption stays as read;
  // otherwise the file would grow by one backslash on each round trip.
  EXPECT_EQ(other.ctx().shell.DirSynch, QString::fromUtf16(u"/srv/Синхр\\"));
  other.ctx().Part<R>().SetChecked(R::CheckBox_PermitBD, false);  // line 16 is never applied
  ASSERT_TRUE(shell::WriteSettings(other.ctx(), false));
  EXPECT_EQ(other.Read(kFile), written);
}

TEST(SettingsFile, LinesArePackedAsTheyAreRead) {
  testsupport::TempHome home;
  home.ctx().shell.ProgEdition = 10;
  R& rec = home.ctx().Part<R>();
  rec.SetChecked(R::CheckBox_SynchBD, true);
  // Blanks are treated by the kind of line. Free text has each run cut to one blank, even at the
  // ends, so "  my   dir  " gives " my dir ", while the LPT address loses them all: " 03 78 "
  // gives "0378". The port "COM  7" still has a blank after packing and so fails as a name. The
  // file stops at index 18, which leaves the later controls alone.
  home.Write(kFile, Lines({"Tavo-3.66", "COM  7", "COM1", "LPT3", "19200", "6000", "6", "101", "abc", " 1 ", "30",
                           "AT   E0  V1", " 03 78 ", "1 ", "x", "0", "0", "1", "  my   dir  "}));
  ASSERT_TRUE(shell::ReadSettings(home.ctx()));
  EXPECT_EQ(rec.Text(R::ComboBox_nRS232), "COM1") << "\"COM 7\" is no port name: the default";
  EXPECT_TRUE(rec.Checked(R::RadioButton9));
  EXPECT_FALSE(rec.Checked(R::RadioButton7));
  // "101" covers the first three boxes only; boxes past the end of the line are unchecked, not
  // left as they were.
  EXPECT_TRUE(rec.Checked(R::CheckBox1));
  EXPECT_FALSE(rec.Checked(R::CheckBox2));
  EXPECT_TRUE(rec.Checked(R::CheckBox3));
  for (R::Id box : {R::CheckBox4, R::CheckBox5, R::CheckBox6, R::CheckBox8, R::CheckBox14})
    EXPECT_FALSE(rec.Checked(box)) << rec.Name(box).toStdString();
  EXPECT_EQ(rec.Text(R::SpinEdit6), "0") << "no whole number: the default";
  EXPECT_TRUE(rec.Checked(R::CheckBox_ModemYes)) << "blanks removed before the check";
  EXPECT_EQ(rec.Text(R::Edit_InitMod), "AT E0 V1");
  EXPECT_EQ(rec.Text(R::Edit_AdrLPT), "0378");
  EXPECT_TRUE(rec.Checked(R::CheckBox_EraseCOM));
  EXPECT_FALSE(rec.Checked(R::CheckBox_ErUSB));
  EXPECT_TRUE(rec.Checked(R::CheckBox_SynchBD)) << "\"1\" checks only in edition 2";
  EXPECT_EQ(rec.Caption(R::StaticText_DirSynch), " my dir ");
  EXPECT_EQ(home.ctx().shell.DirSynch, " my dir \\");
  EXPECT_EQ(rec.Text(R::pRSV_nRS), "COM1") << "lines after the file's end keep their values";
  EXPECT_TRUE(rec.Checked(R::chInitPort));

  // The good value comes back between the bad ones so that the control holds 42 before "-" and
  // again before the empty line. A reader that merely kept the old value would then show 42 where
  // "0" is expected.
  for (const auto& [line8, value] : {std::pair{" 4 2 ", "42"}, {"-", "0"}, {" 4 2 ", "42"}, {"", "0"}, {"1.5", "0"}}) {
    home.Write(kFile, Lines({"Tavo-3.66", "COM1", "COM1", "LPT1", "19200", "6000", "6", "", line8}));
    ASSERT_TRUE(shell::ReadSettings(home.ctx()));
    EXPECT_EQ(rec.Text(R::SpinEdit6), value) << line8;
    EXPECT_FALSE(rec.Checked(R::CheckBox1)) << "an empty line 7 unchecks every box";
  }
}

// Mended: a port name, speed or number that cannot be used takes its control's design-time
// default instead of being taken silently, and the person is told which line was replaced;
// usable values are kept (numbers and speeds without their blanks), free texts stay as read.
TEST(SettingsFile, DamagedValuesTakeTheirDefaultsAndAreReported) {
  struct Case {
    int line;
    const char* text;
    R::Id control;
    const char* value;
    bool replaced;
  };
  const Case cases[] = {
      {1, "", R::ComboBox_nRS232, "COM1", true},        {1, "com3", R::ComboBox_nRS232, "COM1", true},
      {1, "COM0", R::ComboBox_nRS232, "COM1", true},    {1, "COM12", R::ComboBox_nRS232, "COM12", false},
      {2, "COM 2", R::ComboBox_RS_USB, "COM1", true},   {4, "", R::ComboBox1, "19200", true},
      {4, "14400", R::ComboBox1, "19200", true},        {4, "230Кбод", R::ComboBox1, "19200", true},
      {4, " 9600", R::ComboBox1, "9600", false},        {5, "0", R::SpinEdit4, "6000", true},
      {5, "10001", R::SpinEdit4, "6000", true},         {5, "6 s", R::SpinEdit4, "6000", true},
      {5, "1", R::SpinEdit4, "1", false},               {5, "10 000", R::SpinEdit4, "10000", false},
      {6, "0", R::SpinEdit1, "6", true},                {6, "251", R::SpinEdit1, "6", true},
      {6, "250", R::SpinEdit1, "250", false},           {8, "1.5", R::SpinEdit6, "0", true},
      {8, "-12", R::SpinEdit6, "-12", false},           {19, "", R::pRSV_nRS, "COM1", true},
      {20, "921Кбод", R::pRSV_Speed, "921Кбод", false}, {20, "fast", R::pRSV_Speed, "115200", true},
      {21, "-5", R::pRSV_Tout, "700", true},            {21, "2000", R::pRSV_Tout, "2000", false},
      {22, "x", R::pRSV_Repeat, "6", true},             {23, "COM", R::pDrnV_nRS, "COM1", true},
      {28, "1001", R::eTM_WaitWr, "20", true},          {28, "0", R::eTM_WaitWr, "0", false},
      {30, "-1", R::eTM_WaitWrNewP, "0", true},         {11, "", R::Edit_InitMod, "", false},
      {10, "soon", R::Edit_Break, "soon", false},  // applying the settings reads it as 0
  };
  for (const Case& c : cases) {
    testsupport::TempHome home;
    home.ctx().shell.LangUI = 2;
    R& rec = home.ctx().Part<R>();
    // Neither a default nor a value from the file, so a control that reading left untouched is
    // told apart from one that was set to its default.
    rec.SetText(c.control, "before");
    QStringList lines = kDefaultLines;
    lines[c.line] = QString::fromUtf8(c.text);
    home.Write(kFile, Lines(lines));
    ASSERT_TRUE(shell::ReadSettings(home.ctx()));
    const QString value = QString::fromUtf8(c.value);
    EXPECT_EQ(rec.Text(c.control), value) << c.line << " \"" << c.text << "\"";
    const QStringList expected =
        c.replaced ? QStringList{QStringLiteral("В файле Work\\FileInRS.000 значения, которые нельзя использовать, "
                                                "заменены значениями по умолчанию:\nстрока %1: \"%2\" -> %3")
                                     .arg(c.line + 1)
                                     .arg(QString::fromUtf8(c.text).simplified(), value)}
                   : QStringList{};
    EXPECT_EQ(home.ui().messages, expected) << c.line << " \"" << c.text << "\"";
  }
}

// Several replaced lines make one message in the interface language, told once while the
// damage stays the same.
TEST(SettingsFile, ReplacedLinesAreToldOnceInTheInterfaceLanguage) {
  testsupport::TempHome home;
  home.ctx().shell.LangUI = 3;
  QStringList lines = kDefaultLines;
  lines[4] = "";
  lines[5] = "0";
  home.Write(kFile, Lines(lines));
  ASSERT_TRUE(shell::ReadSettings(home.ctx()));
  // The same damage read again must add no message; the list compared below still has one entry.
  ASSERT_TRUE(shell::ReadSettings(home.ctx()));
  const QString told = QStringLiteral(
      "In the file Work\\FileInRS.000 values that cannot be used were replaced by their defaults:\n"
      "line 5: \"\" -> 19200\nline 6: \"0\" -> 6000");
  EXPECT_EQ(home.ui().messages, QStringList{told});
  lines[5] = "6000";
  home.Write(kFile, Lines(lines));
  ASSERT_TRUE(shell::ReadSettings(home.ctx()));
  EXPECT_EQ(home.ui().messages.size(), 2);
  EXPECT_EQ(home.ui().messages.last(),
            QStringLiteral("In the file Work\\FileInRS.000 values that cannot be used were replaced by their defaults:\n"
                           "line 5: \"\" -> 19200"));
}

TEST(SettingsFile, LineSeventeenAndEightByEdition) {
  struct Case { int edition; const char* line17; bool before; bool after; };
  // In edition 10 a "1" leaves the box as it was, which takes two rows to show: unchecked stays
  // unchecked, checked stays checked. Anything else unchecks it in both editions, as "0" and "x"
  // do, and " 1" counts as "1".
  const Case cases[] = {{10, "1", false, false}, {10, "1", true, true}, {10, "0", true, false},
                        {2, "1", false, true},   {2, " 1", false, true}, {2, "x", true, false}};
  for (const Case& c : cases) {
    testsupport::TempHome home;
    home.ctx().shell.ProgEdition = quint8(c.edition);
    R& rec = home.ctx().Part<R>();
    rec.SetChecked(R::CheckBox_SynchBD, c.before);
    QStringList lines = kDefaultLines;
    lines[17] = c.line17;
    lines[8] = "-12";
    home.Write(kFile, Lines(lines));
    ASSERT_TRUE(shell::ReadSettings(home.ctx()));
    EXPECT_EQ(rec.Checked(R::CheckBox_SynchBD), c.after) << c.edition << " " << c.line17;
    EXPECT_EQ(rec.Text(R::SpinEdit6), "-12");
  }
}

// Three readings in one home, so their order matters: the control values carry over from one to
// the next, and the count of three at the end shows that ArrangeInRS232 runs once per reading,
// even without a file.
TEST(SettingsFile, EmptyShortAndMissingFilesKeepTheControls) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  R& rec = home.ctx().Part<R>();
  rec.SetText(R::ComboBox_nRS232, "COM9");
  rec.SetText(R::Edit_Break, "77");

  home.Write("Work\\Tuning.000", "t");
  EXPECT_TRUE(shell::ReadSettings(home.ctx()));
  EXPECT_FALSE(home.Exists("Work\\Tuning.000")) << "no settings file: the tuning file goes";
  EXPECT_EQ(rec.Text(R::ComboBox_nRS232), "COM9");

  // An empty file is neither a missing one nor one with a wrong tag: the tuning file stays and
  // nothing is reset.
  home.Write(kFile, "");
  home.Write("Work\\Tuning.000", "t");
  EXPECT_TRUE(shell::ReadSettings(home.ctx()));
  EXPECT_TRUE(home.Exists("Work\\Tuning.000"));
  EXPECT_EQ(rec.Text(R::ComboBox_nRS232), "COM9");

  home.Write(kFile, "Tavo-3.66\r\nCOM4\r\nCOM2");
  EXPECT_TRUE(shell::ReadSettings(home.ctx()));
  EXPECT_EQ(rec.Text(R::ComboBox_nRS232), "COM4");
  EXPECT_EQ(rec.Text(R::ComboBox_RS_USB), "COM2");
  EXPECT_EQ(rec.Text(R::Edit_Break), "77");
  EXPECT_TRUE(home.ui().messages.isEmpty());
  EXPECT_EQ(hooks.log.count("ArrangeInRS232"), 3);
  EXPECT_FALSE(hooks.log.contains("CloseMainWindow"));
}

TEST(SettingsFile, SpeedListIsRefilledBeforeAndAfterLine27) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  home.Write(kFile, Lines(kDefaultLines));
  ASSERT_TRUE(shell::ReadSettings(home.ctx()));
  // Comparing the whole log also fixes the order, with ArrangeInRS232 last, and rules out any
  // other recorded hook during a plain reading.
  EXPECT_EQ(hooks.log, QStringList({"FillSpeedListNewP", "FillSpeedListNewP", "ArrangeInRS232"}));
}

TEST(SettingsFile, WrongTagResetsIntoADatedFolderAndTellsThePerson) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  home.ctx().shell.LangUI = 3;
  // The folder name comes from the context's clock as two digits each for year, month, day, hour,
  // minute and second: 21.12.2024 01:02:03 gives 241221010203. A running clock would make the name
  // unpredictable.
  home.ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 12, 21), QTime(1, 2, 3))));
  QStringList lines = kDefaultLines;
  // Differs from the accepted tag in the case of one letter only, so the comparison must be
  // case-sensitive.
  lines[0] = "tavo-3.66";
  lines[1] = "COM8";
  const QByteArray old = Lines(lines);
  home.Write(kFile, old);
  home.Write("Current\\report.000", "r");
  home.Write("Work\\Tuning.000", "t");
  home.Write("BookQ\\b_000001.db", "table");

  EXPECT_FALSE(shell::ReadSettings(home.ctx()));
  EXPECT_EQ(home.ctx().Part<R>().Text(R::ComboBox_nRS232), "COM1") << "nothing of the file is applied";
  for (const char* gone : {"Work\\FileInRS.000", "Current\\report.000", "Work\\Tuning.000"})
    EXPECT_FALSE(home.Exists(gone)) << gone;
  EXPECT_TRUE(home.Exists("BookQ\\b_000001.db")) << "tables go only for the two oldest tags";
  // The files are moved with their subfolders kept and their bytes unchanged, so the old settings
  // can still be found there.
  EXPECT_EQ(home.Read("Reset_241221010203\\Work\\FileInRS.000"), old);
  EXPECT_EQ(home.Read("Reset_241221010203\\Current\\report.000"), "r");
  EXPECT_EQ(home.Read("Reset_241221010203\\Work\\Tuning.000"), "t");
  ASSERT_EQ(home.ui().messages.size(), 1);
  const QString msg = home.ui().messages[0];
  EXPECT_TRUE(msg.startsWith("The settings file \"Work\\FileInRS.000\" is of another version (\"tavo-3.66\" instead of \"Tavo-3.66\")"))
      << msg.toStdString();
  EXPECT_TRUE(msg.contains("Work\\Tuning.000"));
  // The message shows the path with the platform's own separators, so the expected path is
  // converted before the search.
  EXPECT_TRUE(msg.contains(QDir::toNativeSeparators(home.Path("Reset_241221010203"))));
  EXPECT_EQ(hooks.log.last(), "CloseMainWindow");

  // Follows from the move: with the file gone, reading takes the missing-file path and answers
  // true, so the reset does not repeat.
  EXPECT_TRUE(shell::ReadSettings(home.ctx())) << "the second reading finds no file";
}

TEST(SettingsFile, OldestTagsMoveTheReadBookTables) {
  for (const char* tag : {"Tavo-1.01", "Tavo-1.00"}) {
    testsupport::TempHome home;
    home.ctx().shell.LangUI = 2;
    home.ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))));
    home.Write(kFile, QByteArray(tag) + "\r\nCOM3\r\n");
    // Both table files, .db and .val, must move, while a file of another kind in the same folder
    // stays.
    home.Write("BookQ\\b_000001.db", "one");
    home.Write("BookQ\\b_000001.val", "two");
    home.Write("BookQ\\notes.txt", "kept");
    // Occupies the name this clock gives, so the reset has to go to the same name with "_2" added
    // and not mix its files into the earlier folder.
    home.Write("Reset_250102030405\\x", "an earlier folder of that second");
    EXPECT_FALSE(shell::ReadSettings(home.ctx()));
    EXPECT_FALSE(home.Exists("BookQ\\b_000001.db"));
    EXPECT_FALSE(home.Exists("BookQ\\b_000001.val"));
    EXPECT_TRUE(home.Exists("BookQ\\notes.txt"));
    EXPECT_EQ(home.Read("Reset_250102030405_2\\BookQ\\b_000001.db"), "one") << tag;
    EXPECT_EQ(home.Read("Reset_250102030405_2\\BookQ\\b_000001.val"), "two");
    ASSERT_EQ(home.ui().messages.size(), 1);
    EXPECT_TRUE(home.ui().messages[0].contains("BookQ\\b_000001.db"));
    EXPECT_TRUE(home.ui().messages[0].startsWith(QString::fromUtf16(u"Файл настроек")));
  }
}

TEST(SettingsFile, WriteWithCloseAfterClosesTheWindowEvenWhenNothingIsWritten) {
  testsupport::TempHome home;
  HookRecorder hooks(home.ctx());
  // With a plain file named Work the folder cannot be made, so writing fails on any platform. The
  // answer is false, yet CloseInRS232 must still be called, or a failed save would keep the window
  // open.
  home.Write("Work", "");  // a file where the folder should be
  EXPECT_FALSE(shell::WriteSettings(home.ctx(), true));
  EXPECT_EQ(hooks.log, QStringList({"CloseInRS232"}));
  EXPECT_EQ(shell::BoolChar(true), "1");
  EXPECT_EQ(shell::BoolChar(false), "0");
}

}  // namespace
