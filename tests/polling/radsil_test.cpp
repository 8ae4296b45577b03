/*
 * Runs the group editor through its record and free functions, with no window built. Each test
 * starts from an index file and two group files, opens the editor for the selected group (mode 0)
 * or a new one (mode 1), sets texts in RadSilRecord and calls an add, delete or save function. The
 * result is then read back from the files, the console's check list and the messages and questions
 * kept by the test UI. The clock stands at 5 March 2024 07:08:09, which is why a newly written
 * group gets the file name 240305070809.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "polling/group_file.h"
#include "polling/group_index.h"
#include "polling/radsil.h"
#include "polling/radsil_record.h"
#include "polling/schedule.h"
#include "polling_fixture.h"

namespace {

using namespace polling;
using R = RadSilRecord;
using pollingtest::kDeviceA;
using pollingtest::kDeviceB;


// Two groups in the files and the console's lists: "Юг" (devices A and B, two windows) and
// "Север" (device B).
class RadSil : public pollingtest::PollingTest {
 protected:
  // An index line is mark/file/name. In a group file "0*" leads the name, "1*" a window as
  // begin-end-period, "2*" the task flags and "3*" a mark with a device item. The files must be
  // written before LoadGrList, which reads them into the console's list.
  void SetUp() override {
    charg().CheckListBox_ChCor.Add(kDeviceA);
    charg().CheckListBox_ChCor.Add(kDeviceB);
    WriteLines("Group\\name_G.000", {"1/g1/Юг", "0/g2/Север"});
    WriteLines("Group\\g1", {"0*Юг", "1*08:00-10:00-01:00", "1*12:00-00:00-00:00", "2*0010", "3*1*" + kDeviceA, "3*1*" + kDeviceB});
    WriteLines("Group\\g2", {"0*Север", "1*09:00-10:00-00:00", "2*0100000000", "3*0*" + kDeviceA, "3*1*" + kDeviceB});
    LoadGrList(ctx());
  }
  R& rec() { return ctx().Part<R>(); }
  // The console selection is set first because mode 0 takes its group from it, and it is also what
  // RadSilClose later restores. An index of -1 opens the editor with no group selected.
  void Open(quint8 mode, int selected) {
    charg().CheckListBox_ChGroup.SetItemIndex(selected);
    ShowRadSil(ctx(), mode);
    RadSilInit(ctx());
  }
  // Only fills the three texts; no window is added until AddTimeWindow is called.
  void Edits(const QString& b, const QString& e, const QString& p) {
    rec().SetText(R::MaskEdit_TimeB, b);
    rec().SetText(R::MaskEdit_TimeE, e);
    rec().SetText(R::MaskEdit_TimeP, p);
  }
  // Row 0 is the head, so reading starts at 1. WindowRowCount leaves out the head and the empty
  // last row: two windows make four grid rows but two entries here.
  QStringList WindowRows() {
    QStringList rows;
    for (int r = 1; r <= rec().WindowRowCount(); ++r) rows << rec().TimeGr().RowTexts(r).join(u' ');
    return rows;
  }
  QStringList GroupNames() {
    QStringList names;
    for (int i = 0; i < charg().CheckListBox_ChGroup.Count(); ++i) names << GrNameOfItem(ctx(), i);
    return names;
  }
};

TEST_F(RadSil, EditModeShowsTheSelectedGroup) {
  Open(0, 0);
  EXPECT_EQ(home.ui().opened, QStringList{"TfRadSil:0"});
  EXPECT_EQ(rec().Text(R::Edit_NameGr), QStringLiteral("Юг"));
  EXPECT_EQ(WindowRows(), (QStringList{"1 08:00 10:00 01:00", "2 12:00 00:00 00:00"}));
  EXPECT_EQ(rec().TimeGr().RowCount(), 4) << "the head, a row per window and one empty row";
  EXPECT_EQ(rec().TimeGr().RowTexts(3), QStringList(4, QString()));
  EXPECT_EQ(rec().TimeGr().RowTexts(0), (QStringList{"№", "Начало", "Конец", "Период"}));
  // Flags "0010": only the daily archive is "1", the hourly and monthly "0"; the tasks past
  // the end of the flags count as chosen.
  const bool ticks[9] = {false, true, false, true, true, true, true, true, true};
  for (int k = 0; k < 9; ++k) EXPECT_EQ(rec().CheckListBox_ArcGr.Checked(k), ticks[k]) << k;
  EXPECT_TRUE(rec().Enabled(R::BitBtn_DelGr));

  // Opened again on the same record, so the name and windows of the first opening must be gone.
  // With a new group there is nothing yet to change or delete, hence the two disabled buttons.
  Open(1, 0);
  EXPECT_EQ(rec().Text(R::Edit_NameGr), QString());
  EXPECT_EQ(rec().WindowRowCount(), 0);
  EXPECT_FALSE(rec().Enabled(R::BitBtn_ChGroup));
  EXPECT_FALSE(rec().Enabled(R::BitBtn_DelGr));
  EXPECT_TRUE(rec().Enabled(R::Panel_Time));

  // The edition is set before the editor opens, since the panels are enabled or disabled while it
  // opens.
  ctx().shell.ProgEdition = 2;
  Open(0, 1);
  EXPECT_FALSE(rec().Enabled(R::Panel_Time)) << "the viewer looks, it does not change";
  EXPECT_FALSE(rec().Enabled(R::Panel_Arc));
}

TEST_F(RadSil, WindowsGoInTimeOrderWithoutOverlap) {
  Open(1, -1);
  struct {
    const char *b, *e, *p;
    bool accepted;
  } cases[] = {
      {"00:00", "06:00", "01:00", true},   // a first window may start at midnight
      {"05:00", "07:00", "00:00", false},  // starts before the last one's end
      {"06:00", "06:00", "00:00", false},  // ends where it starts
      {"06:00", "07:30", "00:00", true},   // starts where the last one ends
      {" 8:00", "9:15", "00:30", true},    // the one-digit hour is written with two
      {"25:00", "26:00", "00:00", false},  // no time of day
      {"20:00", "00:00", "00:00", true},   // runs to the end of the day
      {"23:00", "23:30", "00:00", false},  // nothing after a window to the end of the day
  };
  int messages = 0;
  // The cases share one growing list, so their order matters: 05:00 is refused only because the
  // accepted first window ends at 06:00, and 23:00 only because the window before it runs to the
  // end of the day.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.b);
    Edits(QString::fromLatin1(c.b), QString::fromLatin1(c.e), QString::fromLatin1(c.p));
    EXPECT_EQ(AddTimeWindow(ctx()), c.accepted);
    if (c.accepted) continue;
    // The count is compared only on a refusal, yet a stray message from an accepted case would
    // still show, because the next refusal would then find one too many. The last case is a
    // refusal, so no accepted case escapes this.
    ASSERT_EQ(home.ui().messages.size(), ++messages);
    // The message quotes the begin when that is no time of day, otherwise the end: the overlapping
    // 05:00-07:00 is reported as 07:00.
    const QString shown = QString::fromLatin1(c.b) == QLatin1String("25:00") ? QStringLiteral("25:00") : QString::fromLatin1(c.e);
    EXPECT_EQ(home.ui().messages.last(), QStringLiteral("Ошибка набора времени !!! ") + shown);
  }
  EXPECT_EQ(WindowRows(), (QStringList{"1 00:00 06:00 01:00", "2 06:00 07:30 00:00", "3 08:00 09:15 00:30",
                                       "4 20:00 00:00 00:00"}));
  EXPECT_EQ(rec().TimeGr().RowCount(), 6) << "one empty row after the windows";
}

TEST_F(RadSil, DeletingAWindowNumbersTheRestAgain) {
  Open(0, 0);
  // These times are in no row of the grid, so the 12:00 read from the edits at the end cannot be
  // left over from here.
  Edits("13:00", "14:00", "00:00");
  rec().TimeGr().SetRow(1);
  home.ui().confirmAnswer = false;
  EXPECT_FALSE(AskDelTimeWindow(ctx()));
  EXPECT_EQ(rec().WindowRowCount(), 2);
  EXPECT_EQ(home.ui().questions, QStringList{"Удалить?"});
  home.ui().confirmAnswer = true;
  EXPECT_TRUE(AskDelTimeWindow(ctx()));
  // The window that was number 2 has moved up and become number 1.
  EXPECT_EQ(WindowRows(), QStringList{"1 12:00 00:00 00:00"});
  EXPECT_EQ(rec().TimeGr().RowCount(), 3);
  EXPECT_FALSE(home.Exists("Group\\curT.000"));
  // After the deletion the grid holds the head, one window and the empty row, so row 2 has nothing
  // to delete.
  rec().TimeGr().SetRow(2);
  EXPECT_FALSE(DelTimeWindow(ctx())) << "the empty row";

  rec().TimeGr().SetRow(1);
  TakeWindowRow(ctx());
  EXPECT_EQ(rec().Text(R::MaskEdit_TimeB), QStringLiteral("12:00"));
  EXPECT_EQ(rec().Text(R::MaskEdit_TimeE), QStringLiteral("00:00"));
  EXPECT_EQ(rec().Text(R::MaskEdit_TimeP), QStringLiteral("00:00"));
}

TEST_F(RadSil, EditingKeepsFileListPlaceAndMark) {
  Open(0, 0);
  rec().CheckListBox_ArcGr.SetChecked(0, true);
  QSignalSpy closed(&rec(), &R::CloseRequested);
  // A successful click asks for closing through a signal, so the spy has to be attached before it.
  SaveGroupClick(ctx(), false);
  EXPECT_EQ(closed.size(), 1);
  EXPECT_EQ(Lines("Group\\name_G.000"), (QStringList{"1/g1/Юг", "0/g2/Север"}));
  // Character k+1 of the flags belongs to tick k, after a leading 0. The file's "0010" gave ticks
  // 0,1,0 and then all chosen; ticking task 0 makes 1,1,0,1,1,1,1,1,1, which is saved as
  // 0110111111.
  EXPECT_TRUE(Lines("Group\\g1").contains(QStringLiteral("2*0110111111")));
  EXPECT_EQ(GroupNames(), (QStringList{"Юг", "Север"}));
  EXPECT_TRUE(charg().CheckListBox_ChGroup.Checked(0));
  EXPECT_TRUE(home.ui().questions.isEmpty());
}

TEST_F(RadSil, ARenameWritesTheNewGroupBeforeTheOldGoes) {
  Open(0, 0);
  rec().SetText(R::Edit_NameGr, QStringLiteral("Восток"));
  // A no to the question must stop the save before the index is touched.
  home.ui().confirmAnswer = false;
  EXPECT_FALSE(SaveGroup(ctx(), false));
  EXPECT_EQ(home.ui().questions, QStringList{"Изменено имя группы, переписать?"});
  EXPECT_EQ(Lines("Group\\name_G.000"), (QStringList{"1/g1/Юг", "0/g2/Север"}));

  home.ui().confirmAnswer = true;
  ASSERT_TRUE(SaveGroup(ctx(), false));
  // A renamed group is written as a new one: it goes to the end of the index, takes its file name
  // from the clock and loses its mark, here from 1 to 0.
  EXPECT_EQ(Lines("Group\\name_G.000"), (QStringList{"0/g2/Север", "0/240305070809/Восток"}));
  EXPECT_FALSE(home.Exists("Group\\g1"));
  const QStringList file = Lines("Group\\240305070809");
  EXPECT_EQ(file.value(0), QStringLiteral("0*Восток"));
  EXPECT_EQ(file.value(1), QStringLiteral("1*08:00-10:00-01:00"));
  EXPECT_EQ(GroupNames(), (QStringList{"Север", "Восток"}));
}

TEST_F(RadSil, ANameInUseIsRefusedForNewAndRenamedGroups) {
  struct {
    quint8 mode;
    const char* name;
  } cases[] = {{1, "Север"}, {1, " Се вер "}, {0, "Север"}, {0, "Север  "}};
  // Blanks do not count in the comparison, even inside the name: " Се вер " equals "Север". The
  // message still quotes the name as it was typed. In mode 0 the group being edited is "Юг", so
  // "Север" belongs to another group.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    home.ui().messages.clear();
    Open(c.mode, 0);
    rec().SetText(R::Edit_NameGr, QString::fromUtf8(c.name));
    EXPECT_FALSE(SaveGroup(ctx(), c.mode == 1));
    EXPECT_EQ(home.ui().messages, QStringList{QStringLiteral("Группа - %1 уже есть!!!").arg(QString::fromUtf8(c.name))});
    EXPECT_EQ(Lines("Group\\name_G.000"), (QStringList{"1/g1/Юг", "0/g2/Север"}));
    EXPECT_TRUE(home.Exists("Group\\g1"));
  }
  // The group's own name with a blank more is no rename and no clash.
  Open(0, 1);
  rec().SetText(R::Edit_NameGr, QStringLiteral("Север "));
  home.ui().messages.clear();
  EXPECT_TRUE(SaveGroup(ctx(), false));
  EXPECT_TRUE(home.ui().messages.isEmpty());
}

TEST_F(RadSil, NamesThatCannotBeSavedAreRefused) {
  struct {
    const char* name;
    const char* message;
  } cases[] = {
      {"", "Не определено имя  группы!!!"},
      {"    ", "Не определено имя  группы!!!"},
      {"Юг/Запад", "Недопустимый символ \"/\" в имени группы!!!"},
  };
  // A name of blanks counts as empty. The slash is refused because it separates the fields of an
  // index line, so "0/g1/Юг/Запад" would have one field too many.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    home.ui().messages.clear();
    Open(1, -1);
    rec().SetText(R::Edit_NameGr, QString::fromUtf8(c.name));
    EXPECT_FALSE(SaveGroup(ctx(), true));
    EXPECT_EQ(home.ui().messages, QStringList{QString::fromUtf8(c.message)});
  }
  EXPECT_EQ(Lines("Group\\name_G.000").size(), 2);
}

TEST_F(RadSil, ALongNameIsCutToTwentyAndChecked) {
  Open(1, -1);
  rec().SetText(R::Edit_NameGr, QStringLiteral("Северо-западная группа"));
  ASSERT_TRUE(SaveGroup(ctx(), true));
  EXPECT_EQ(Lines("Group\\name_G.000").last(), QStringLiteral("0/240305070809/Северо-западная груп"));
  // A second name with the same first twenty characters is the same name.
  clock->AddSecs(1);
  Open(1, -1);
  rec().SetText(R::Edit_NameGr, QStringLiteral("Северо-западная группа 2"));
  EXPECT_FALSE(SaveGroup(ctx(), true));
}

TEST_F(RadSil, TheEditedGroupIsSavedEvenWhenAScheduledPollLoadedAnother) {
  Open(0, 0);
  // Both the loaded group file and the console selection now point to "Север" while the editor
  // still shows "Юг". The save must go by the group the editor was opened with, or "Юг" would be
  // written over g2.
  ctx().Part<GroupState>().GrFileEdit = QStringLiteral("g2");
  charg().CheckListBox_ChGroup.SetItemIndex(1);
  ASSERT_TRUE(SaveGroup(ctx(), false));
  EXPECT_EQ(Lines("Group\\g2").value(0), QStringLiteral("0*Север"));
  EXPECT_EQ(Lines("Group\\g1").value(0), QStringLiteral("0*Юг"));
}

TEST_F(RadSil, DeleteRemovesTheGroupAndCloses) {
  Open(1, -1);
  // A new group has no file or index line yet, so the deletion reports false.
  EXPECT_FALSE(DeleteSelGroup(ctx()));
  Open(0, 1);
  QSignalSpy closed(&rec(), &R::CloseRequested);
  ASSERT_TRUE(DeleteSelGroup(ctx()));
  EXPECT_EQ(closed.size(), 1);
  EXPECT_EQ(Lines("Group\\name_G.000"), QStringList{"1/g1/Юг"});
  EXPECT_FALSE(home.Exists("Group\\g2"));
  EXPECT_EQ(GroupNames(), QStringList{"Юг"});
  EXPECT_EQ(charg().TimeList().Cell(kColGroup, 1), QStringLiteral("Юг")) << "the schedule was rebuilt";
  EXPECT_EQ(ctx().Part<Schedule>().SchedRowCount, 4) << "the three rows of the group left";
  RadSilClose(ctx());
  EXPECT_EQ(charg().CheckListBox_ChGroup.ItemIndex(), 0) << "the saved index is gone: the last item";
}

TEST_F(RadSil, CloseRestoresTheConsoleSelection) {
  Open(0, 1);
  // The selection moves while the editor is open; closing puts back index 1, noted at opening.
  charg().CheckListBox_ChGroup.SetItemIndex(0);
  RadSilClose(ctx());
  EXPECT_EQ(charg().CheckListBox_ChGroup.ItemIndex(), 1);
}

}  // namespace
