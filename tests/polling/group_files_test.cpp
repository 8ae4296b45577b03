/*
 * Checks how groups of devices pass between the console's lists and their files. The index
 * Group\name_G.000 holds lines of mark/file/name, and the file named there holds "0*" for the
 * name, "1*" for time windows, "2*" for tasks and "3*" for devices. Tests either fill the
 * configurator and save, or write files and load them with LoadGrList, then compare lists, stored
 * lines and messages. Loading devices or tasks works on the file in GroupState::GrFileEdit, so a
 * group is selected or that field set beforehand.
 */
#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

#include "locked_folder.h"
#include "polling/group_file.h"
#include "polling/group_index.h"
#include "polling/radsil.h"
#include "polling/radsil_record.h"
#include "polling_fixture.h"

namespace {

using namespace polling;
using R = RadSilRecord;
using pollingtest::kDeviceA;
using pollingtest::kDeviceB;
using pollingtest::kDeviceC;


// A program folder whose console lists the devices.
struct GroupHome : pollingtest::PollingHome {
  // The devices are added in the order given, so positions 0, 1 and 2 in the tests mean A, B and
  // C.
  explicit GroupHome(const QStringList& devices = {kDeviceA, kDeviceB, kDeviceC}) {
    for (const QString& d : devices) charg().CheckListBox_ChCor.Add(d);
  }
  R& radsil() { return ctx().Part<R>(); }
  shell::RecordingUiPort& ui() { return home.ui(); }
  // The configurator for a new group of the name, the devices ticked as given.
  void NewGroup(const QString& name, const QList<int>& ticked) {
    // The configurator is shown and initialised first; the name and the ticks come afterwards so
    // that they are what SaveGroup finds.
    ShowRadSil(ctx(), 1);
    RadSilInit(ctx());
    radsil().SetText(R::Edit_NameGr, name);
    for (int i : ticked) charg().CheckListBox_ChCor.SetChecked(i, true);
  }
  // Takes begin, end and period as the masked fields hold them. A refused window fails the test
  // but returns only from this helper.
  void AddWindow(const char* b, const char* e, const char* p) {
    radsil().SetText(R::MaskEdit_TimeB, QString::fromLatin1(b));
    radsil().SetText(R::MaskEdit_TimeE, QString::fromLatin1(e));
    radsil().SetText(R::MaskEdit_TimeP, QString::fromLatin1(p));
    ASSERT_TRUE(AddTimeWindow(ctx()));
  }
};

// The body returns nothing, which the ASSERT and SKIP macros need; they leave that one body, and
// the loop goes on to the next case.
struct GroupCase {
  const char* name;
  std::function<void(GroupHome&)> run;
};

const GroupCase kGroupCases[] = {
    {"a new group gets the line 0/<stamp>/<name> at the end and a file that begins with its name",
     [](GroupHome& h) {
       h.WriteLines("Group\\name_G.000", {"1/231201101010/Юг"});
       h.NewGroup(QStringLiteral("Север"), {0, 2});
       ASSERT_TRUE(SaveGroup(h.ctx(), true));
       // The stamp serves twice: as the second field of the new index line and as the name of the
       // group's file. The line already there keeps its mark and its place.
       EXPECT_EQ(h.Lines("Group\\name_G.000"), (QStringList{"1/231201101010/Юг", "0/240305070809/Север"}));
       const QStringList file = h.Lines("Group\\240305070809");
       ASSERT_FALSE(file.isEmpty());
       EXPECT_EQ(file.first(), QStringLiteral("0*Север"));
       // Unticked devices are written too, with 0 in place of 1, so the file lists the whole
       // console and not just the chosen devices.
       EXPECT_EQ(file.mid(file.size() - 3), (QStringList{"3*1*" + kDeviceA, "3*0*" + kDeviceB, "3*1*" + kDeviceC}));
     }},
    {"the task line of a group with the daily archive and the clock correction",
     [](GroupHome& h) {
       h.NewGroup(QStringLiteral("Север"), {0});
       // Ticked items land one place further right in the task line: items 1 and 6 set the
       // characters at positions 2 and 7, counted from 0, which gives 0010000100.
       h.radsil().CheckListBox_ArcGr.SetChecked(1, true);
       h.radsil().CheckListBox_ArcGr.SetChecked(6, true);
       ASSERT_TRUE(SaveGroup(h.ctx(), true));
       EXPECT_TRUE(h.Lines("Group\\240305070809").contains(QStringLiteral("2*0010000100")));
       // The way back needs this order: the list position, then SelectGroupIndex to find the file,
       // then LoadGroupTasks to read it.
       h.charg().CheckListBox_ChGroup.SetItemIndex(0);
       SelectGroupIndex(h.ctx());
       LoadGroupTasks(h.ctx(), false);
       EXPECT_EQ(h.poll().GroupTaskFlags, QStringLiteral("0010000100"));
       EXPECT_TRUE(GroupHasTasks(h.ctx()));
     }},
    {"the list item of windows 08:00-18:00 hourly and 20:00-00:00 once",
     [](GroupHome& h) {
       h.NewGroup(QStringLiteral("Север"), {1});
       h.AddWindow("08:00", "18:00", "01:00");
       // A period of 00:00 stands for a single poll in the window, and an end of 00:00 is accepted
       // after a begin of 20:00.
       h.AddWindow("20:00", "00:00", "00:00");
       ASSERT_TRUE(SaveGroup(h.ctx(), true));
       ASSERT_EQ(h.charg().CheckListBox_ChGroup.Count(), 1);
       // The name is padded to 20 characters, so the windows start at a fixed column: "Север" has
       // 5 letters and gets 15 spaces. GrNameOfItem must take the padding off again.
       EXPECT_EQ(h.charg().CheckListBox_ChGroup.Item(0),
                 QStringLiteral("Север").leftJustified(20) + QStringLiteral("/08:00-18:00-01:00/20:00-00:00-00:00/"));
       EXPECT_EQ(GrNameOfItem(h.ctx(), 0), QStringLiteral("Север"));
     }},
    {"a device removed from the registry drops only its own line",
     [](GroupHome& h) {
       h.WriteLines("Group\\name_G.000", {"0/g1/Один"});
       h.WriteLines("Group\\g1", {"0*Один", "2*01", "3*1*" + kDeviceA, "3*1*" + kDeviceB, "3*1*" + kDeviceC});
       // Removing item 1 moves device C from position 2 to 1. Its tick has to follow the device's
       // text; going by line number would give it the line of the removed device.
       h.charg().CheckListBox_ChCor.Remove(1);
       LoadGrList(h.ctx());
       h.charg().CheckListBox_ChGroup.SetItemIndex(0);
       SelectGroupIndex(h.ctx());
       LoadGroupDevices(h.ctx());
       EXPECT_TRUE(h.charg().CheckListBox_ChCor.Checked(0));
       EXPECT_TRUE(h.charg().CheckListBox_ChCor.Checked(1)) << "the line of the removed device was skipped";
     }},
    {"with no group selected the index is not read; the selected group's unreadable index is named",
     [](GroupHome& h) {
       // A folder under the index's name makes opening it as a file fail.
       ASSERT_TRUE(QDir().mkpath(h.home.Path("Group\\name_G.000")));
       // Set in advance to show that neither the skipped read nor the failed one changes the
       // chosen file.
       h.ctx().Part<GroupState>().GrFileEdit = QStringLiteral("g1");
       SelectGroupIndex(h.ctx());
       EXPECT_TRUE(h.ui().messages.isEmpty());
       h.charg().CheckListBox_ChGroup.Add(QStringLiteral("Один"));
       h.charg().CheckListBox_ChGroup.SetItemIndex(0);
       SelectGroupIndex(h.ctx());
       ASSERT_EQ(h.ui().messages.size(), 1);
       EXPECT_TRUE(h.ui().messages.value(0).startsWith(QStringLiteral("Ошибка! при чтении файла ")));
       EXPECT_EQ(h.ctx().Part<GroupState>().GrFileEdit, QStringLiteral("g1"));
     }},
    {"unticking a group rewrites only the marks",
     [](GroupHome& h) {
       // The second line has double spaces and a further slash after the name. Rebuilding it from
       // its parsed fields would lose them, so the comparison is made on the raw bytes.
       h.WriteLines("Group\\name_G.000", {"1/g1/Один", "1/g2/Два  /x", "0/g3/Три"});
       const QByteArray before = h.home.Read("Group\\name_G.000");
       LoadGrList(h.ctx());
       h.charg().CheckListBox_ChGroup.SetChecked(1, false);
       ASSERT_TRUE(WrGroupChecks(h.ctx()));
       QByteArray expected = before;
       // Exactly one byte may differ: the "1" that opens the line of g2.
       expected[expected.indexOf("1/g2")] = '0';
       EXPECT_EQ(h.home.Read("Group\\name_G.000"), expected);
     }},
    {"a rewrite that cannot be written leaves the index byte-identical",
     [](GroupHome& h) {
       h.WriteLines("Group\\name_G.000", {"1/g1/Один", "1/g2/Два"});
       const QByteArray before = h.home.Read("Group\\name_G.000");
       LoadGrList(h.ctx());
       h.charg().CheckListBox_ChGroup.SetChecked(0, false);
       // The lock is taken after loading and unticking, so the three writes below are what fails.
       // Each must return false and report once, which makes the three messages.
       pollingtest::LockedFolder lock(h.home.Path("Group"));
       if (!lock.locked()) GTEST_SKIP() << "no way here to lock a folder";
       EXPECT_FALSE(WrGroupChecks(h.ctx()));
       EXPECT_FALSE(DeleteGroup(h.ctx(), 0));
       EXPECT_FALSE(WriteGroupIndex(h.ctx(), true, QStringLiteral("Новая")));
       EXPECT_EQ(h.home.Read("Group\\name_G.000"), before);
       EXPECT_EQ(h.ui().messages.size(), 3);
       EXPECT_TRUE(h.ui().messages.value(0).startsWith(QStringLiteral("Ошибка! при записи файла ")));
     }},
};

TEST(GroupFiles, TheCasesOfTheGroupFormats) {
  for (const GroupCase& c : kGroupCases) {
    SCOPED_TRACE(c.name);
    // A new home for each case keeps files, messages and ticks of one from reaching the next.
    GroupHome home;
    c.run(home);
  }
}

// A field number of 0 or one past the last field gives an empty text. The name is field 3 and ends
// at the next slash, so "a/b" comes back as "a".
TEST(GroupFiles, SlashFieldsCountFromOneAndCutANameAtItsSlash) {
  struct {
    const char* line;
    int n;
    const char* field;
  } cases[] = {
      {"1/g1/Один", 1, "1"}, {"1/g1/Один", 2, "g1"}, {"1/g1/Один", 3, "Один"}, {"1/g1/a/b", 3, "a"},
      {"1/g1", 3, ""},       {"", 1, ""},           {"1/g1/x", 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SlashField(QString::fromUtf8(c.line), c.n), QString::fromUtf8(c.field)) << c.line << " field " << c.n;
}


// The windows text of a group file: its "1*" lines without their spaces (wherever they stand,
// however many), each closed by "/"; other lines and other blanks count for nothing or stay.
TEST(GroupFiles, WindowLinesLoseEverySpace) {
  // The result opens with one slash and each window adds its text and another: "abc" and two empty
  // windows give "/abc///", and no windows give "/". Lines starting " 1*" or "1 *" do not count,
  // because the mark must stand at the very beginning; a tab inside a window stays.
  struct {
    const char* text;
    const char* windows;
  } cases[] = {
      {"0*G\r\n1*08:00-09:00-00:30\r\n2*01", "/08:00-09:00-00:30/"},
      {"1* 08:00 - 09:00-00:30 \n1*10:00-11:00-00:00", "/08:00-09:00-00:30/10:00-11:00-00:00/"},
      {"1*a  b   c\n1*   \n1*", "/abc///"},
      {"2*1 1\n3*1*x\n 1*a\n1 *b\n1*\tc d", "/\tcd/"},
      {"", "/"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GrWindowsOfFile(QString::fromUtf8(c.text)), QString::fromUtf8(c.windows)) << c.text;
}
// An index from another installation may name paths; such lines are never used and never lost.
TEST(GroupFiles, IndexLinesNamingAPathAreLoggedSkippedAndKept) {
  GroupHome h;
  // Lies beside the Group folder, where the first index line would lead if its file field were
  // followed.
  h.home.Write("secret", "keep");
  h.WriteLines("Group\\name_G.000",
               {"1/..\\secret/Вне", "1/g1/Один", "0/C:\\x/Диск", "1/sub\\g/Под", "0/g2/Два", "0/../Вверх", "0//Пусто"});
  h.WriteLines("Group\\g2", {"0*Два", "1*10:00-11:00-00:00", "2*01"});
  LoadGrList(h.ctx());
  auto& groups = h.charg().CheckListBox_ChGroup;
  // Of seven lines two are usable. The others have a parent path, a drive, a subfolder, a bare
  // ".." or an empty file field, and give the five red log lines counted below. g1 is listed
  // although its file does not exist.
  ASSERT_EQ(groups.Count(), 2);
  EXPECT_EQ(GrNameOfItem(h.ctx(), 0), QStringLiteral("Один"));
  EXPECT_EQ(GrNameOfItem(h.ctx(), 1), QStringLiteral("Два"));
  EXPECT_EQ(GrWindowsOfItem(h.ctx(), 1), QStringLiteral("/10:00-11:00-00:00/"));
  int red = 0;
  for (const auto& line : h.charg().RichEdit_WinCh.Lines()) red += line.colour == LogColour::Red;
  EXPECT_EQ(red, 5);

  // The second group is line 5 of the index: its delete takes that line and its file only.
  ASSERT_TRUE(DeleteGroup(h.ctx(), 1));
  EXPECT_EQ(h.Lines("Group\\name_G.000"),
            (QStringList{"1/..\\secret/Вне", "1/g1/Один", "0/C:\\x/Диск", "1/sub\\g/Под", "0/../Вверх", "0//Пусто"}));
  EXPECT_FALSE(h.home.Exists("Group\\g2"));
  EXPECT_EQ(h.home.Read("secret"), "keep");

  groups.SetItemIndex(1);
  ASSERT_TRUE(WrGroupChecks(h.ctx()));
  // The same mapping holds for the marks: the first listed group is the index's second line.
  EXPECT_EQ(h.Lines("Group\\name_G.000").value(1), QStringLiteral("1/g1/Один"));
  EXPECT_EQ(h.Lines("Group\\name_G.000").value(0), QStringLiteral("1/..\\secret/Вне")) << "a skipped line keeps its mark";
}

TEST(GroupFiles, ALeftoverOldCopyIsRemovedByTheNextRewrite) {
  GroupHome h;
  h.WriteLines("Group\\name_G.000", {"1/g1/Один"});
  // A copy left from an earlier rewrite must neither block the next one nor cause a message.
  h.home.Write("Group\\old", "stale");
  LoadGrList(h.ctx());
  ASSERT_TRUE(WrGroupChecks(h.ctx()));
  EXPECT_FALSE(h.home.Exists("Group\\old"));
  EXPECT_TRUE(h.ui().messages.isEmpty());
}

TEST(GroupFiles, MissingOrShortFilesGiveEmptyFields) {
  GroupHome h;
  LoadGrList(h.ctx());
  EXPECT_EQ(h.charg().CheckListBox_ChGroup.Count(), 0);
  // Names a file that does not exist. The windows text is then the opening slash alone, no device
  // is ticked and no task is found, all without an error.
  h.ctx().Part<GroupState>().GrFileEdit = QStringLiteral("none");
  EXPECT_EQ(GrWindowsOfFile(h.ctx()), QStringLiteral("/"));
  LoadGroupDevices(h.ctx());
  LoadGroupTasks(h.ctx(), false);
  EXPECT_FALSE(GroupHasTasks(h.ctx()));
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(h.charg().CheckListBox_ChCor.Checked(i));

  // "1" has no file field and is left out. "1/g1" has one but no name, so it is listed as 20
  // spaces and a slash, with its mark kept.
  h.WriteLines("Group\\name_G.000", {"1", "1/g1", "0/g2/Два"});
  h.WriteLines("Group\\g2", {"0", "1*", "2*", "3*"});
  LoadGrList(h.ctx());
  ASSERT_EQ(h.charg().CheckListBox_ChGroup.Count(), 2) << "lines without a file name are left out";
  EXPECT_EQ(h.charg().CheckListBox_ChGroup.Item(0), QString(20, u' ') + u'/');
  EXPECT_TRUE(h.charg().CheckListBox_ChGroup.Checked(0));
  // The "1*" line without text counts as one empty window and adds its own slash, unlike a file
  // with no window line, which gives "/".
  EXPECT_EQ(GrWindowsOfItem(h.ctx(), 1), QStringLiteral("//"));
}

TEST(GroupFiles, LinesNamingOneFileEachGetThatFilesWindows) {
  GroupHome h;
  // g1 and g2 are each named twice and not in neighbouring lines, and g3 has no file. Windows must
  // be found by file name, while the name and mark stay those of the line.
  h.WriteLines("Group\\name_G.000", {"1/g1/Один", "0/g2/Два", "0/g1/Снова", "1/g3/Нет", "1/g2/Опять"});
  h.WriteLines("Group\\g1", {"0*Один", "1*08:00-09:00-00:30", "1*20:00-21:00-00:00"});
  h.WriteLines("Group\\g2", {"0*Два", "1*10:00-11:00-00:00"});
  LoadGrList(h.ctx());
  const struct {
    const char* name;
    const char* windows;
    bool checked;
  } items[] = {
      {"Один", "/08:00-09:00-00:30/20:00-21:00-00:00/", true}, {"Два", "/10:00-11:00-00:00/", false},
      {"Снова", "/08:00-09:00-00:30/20:00-21:00-00:00/", false}, {"Нет", "/", true},
      {"Опять", "/10:00-11:00-00:00/", true},
  };
  auto& groups = h.charg().CheckListBox_ChGroup;
  // The loop below indexes items by list position, so a different count has to end the test here.
  ASSERT_EQ(groups.Count(), int(std::size(items)));
  for (int i = 0; i < groups.Count(); ++i) {
    SCOPED_TRACE(items[i].name);
    EXPECT_EQ(GrNameOfItem(h.ctx(), i), QString::fromUtf8(items[i].name));
    EXPECT_EQ(GrWindowsOfItem(h.ctx(), i), QString::fromLatin1(items[i].windows));
    EXPECT_EQ(groups.Checked(i), items[i].checked);
  }
}

}  // namespace
