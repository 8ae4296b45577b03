/*
 * Runs the group list of the polling console against a real registry in a temporary home: the
 * group's devices, the colour of each by its last read-book record, saving the list as text, and
 * picking a line. The fixture writes the name index and selects the group, then a test registers
 * correctors, writes the group file and calls ListGrInit or LoadGrCorList, which read both.
 * Results are checked in the parts of the context, such as ListGrRecord and ListGrCor. The clock
 * is fixed, so record times are exact. Questions and messages are read back from the home's own
 * user interface.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "database/book_q.h"
#include "database/registry_fixture.h"
#include "params/correct_hooks.h"
#include "polling/charg_record.h"
#include "polling/console_hooks.h"
#include "polling/cor_menu.h"
#include "polling/group_index.h"
#include "polling/group_lists.h"
#include "polling_fixture.h"
#include "shell/codec1251.h"
#include "shell/hooks.h"
#include "shell/report_window_hooks.h"

namespace {

using namespace polling;

// Correctors registered in the registry (SQLite through Qt SQL) with their read-book records,
// and a group "Юг" whose file ticks them.
class GroupList : public ::testing::Test {
 protected:
  // The index has to be written before LoadGrList reads it, and item 0 can be selected only once
  // the list is filled. The name hook is replaced so that only "Юг" leads to the file g1.
  void SetUp() override {
    ctx().Part<ConsoleHooks>().GrFileOfName = [](const QString& name) {
      return name == QStringLiteral(u"Юг") ? QStringLiteral("g1") : QString();
    };
    home.Write("Group\\name_G.000", pollingtest::Cp1251Lines({"0/g1/Юг"}));
    LoadGrList(ctx());
    ctx().Part<ChargRecord>().CheckListBox_ChGroup.SetItemIndex(0);
  }
  shell::AppContext& ctx() { return home.ctx(); }
  // The cast holds only while the home's context carries a FixedClock.
  shell::FixedClock& clock() { return static_cast<shell::FixedClock&>(ctx().clock()); }
  // Registers the corrector and writes one read-book record per time given.
  void Corrector(const QString& serial, const QList<QDateTime>& writes) {
    // An ASSERT here ends only this helper, not the test that called it.
    ASSERT_TRUE(home.Register(serial));
    for (const QDateTime& t : writes) {
      // The clock is moved before each write because the record takes its time from it. An empty
      // list registers the corrector and leaves it without records.
      clock().Set(t);
      ASSERT_TRUE(database::WrBookQRec(ctx(), "t" + serial));
    }
    // Put back so that the code under test does not run at the time of the last record.
    clock().Set(dbtest::DbHome::Now());
  }
  void GroupFile(const QStringList& deviceLines) {
    // A second call within a test replaces the group, since the file name stays g1.
    QStringList lines{"0*Юг", "2*001000000000"};
    lines += deviceLines;
    home.Write("Group\\g1", pollingtest::Cp1251Lines(lines));
  }
  // Builds a device line of the group file: serial 100001 gives the short number 00001 in the
  // item, while the identifier keeps all digits as t100001.
  static QString Ticked(const QString& serial, bool on = true) {
    return QStringLiteral("3*%1*").arg(on ? 1 : 0) +
           pollingtest::DeviceItem(QStringLiteral(u"ТАВО-2.01"), serial.right(5), QStringLiteral(u"ООО Газ"), "t" + serial);
  }
  ListGrRecord& list() { return ctx().Part<ListGrRecord>(); }
  QList<LogColour> Colours() {
    QList<LogColour> out;
    for (const ColouredLine& l : list().wListGr.Lines()) out << l.colour;
    return out;
  }

  dbtest::RegistryHome home;
};

// The reference time from which the other records of these tests are counted back.
const QDateTime kNewest(QDate(2024, 3, 5), QTime(12, 0));

TEST_F(GroupList, TheHiddenGridHoldsTheRegisteredTickedDevicesOfTheGroup) {
  Corrector("100001", {});
  Corrector("100003", {});
  // 100002 is not registered and drops out. 100003 stands twice, first unticked and then ticked,
  // and must still give one row.
  GroupFile({Ticked("100001"), Ticked("100002"), Ticked("100003", false), Ticked("100003")});
  ctx().Part<GroupState>().CurGroup = "g1";
  LoadGrCorList(ctx());
  const shell::GridModel& grid = ctx().Part<ListGrCor>().StringGrid_ListCorr;
  ASSERT_EQ(grid.RowCount(), 3) << "the head and the two registered ticked devices";
  EXPECT_EQ(grid.RowTexts(0).mid(0, 2), (QStringList{"№", "идент. корр."}));
  EXPECT_EQ(grid.RowTexts(1).mid(0, 2), (QStringList{"1", "t100001"}));
  EXPECT_EQ(grid.RowTexts(2).mid(0, 2), (QStringList{"2", "t100003"}));

  ctx().Part<GroupState>().CurGroup = "missing";
  LoadGrCorList(ctx());
  // The grid is a reference, so it shows the second load: a group without a file clears the old
  // devices and leaves the head.
  EXPECT_EQ(grid.RowCount(), 1);
}

TEST_F(GroupList, OfThreeDevices25MinutesBehindIsBlack31RedAndNoRecordRed) {
  // 100001 also has a record two days old. It would turn the line red if the newest record were
  // not the one that counts.
  Corrector("100001", {kNewest.addDays(-2), kNewest});
  Corrector("100002", {kNewest.addSecs(-25 * 60)});
  Corrector("100003", {kNewest.addSecs(-31 * 60)});
  Corrector("100004", {});
  GroupFile({Ticked("100001"), Ticked("100002"), Ticked("100003"), Ticked("100004")});
  ListGrInit(ctx());
  ASSERT_EQ(list().wListGr.LineCount(), 4);
  // Four devices give 40 minutes of allowance.
  EXPECT_EQ(Colours(), (QList<LogColour>{LogColour::Black, LogColour::Black, LogColour::Black, LogColour::Red}));
  // 12:00 less 25 minutes is 11:35. The group file's item says "ООО Газ", yet the row shows cfg0.
  EXPECT_EQ(list().wListGr.Lines()[1].text,
            "|2  |ТАВО-2.01   |100002   |" + QString("cfg0").leftJustified(32) + "|05.03.2024 11:35:00|")
      << "the owner is registry field 9";
  EXPECT_TRUE(list().wListGr.Lines()[3].text.endsWith("|--                 |"));
  EXPECT_EQ(list().Banner.Lines()[1].text, ListGrHeader());
  EXPECT_EQ(list().Caption(ListGrRecord::TfListGr), QStringLiteral(u"Группа - \"Юг\""));

  // Without the fourth device the allowance falls to 30 minutes, so the same record 31 minutes
  // behind turns red.
  GroupFile({Ticked("100001"), Ticked("100002"), Ticked("100003")});
  ListGrInit(ctx());
  EXPECT_EQ(Colours(), (QList<LogColour>{LogColour::Black, LogColour::Black, LogColour::Red}))
      << "three devices: 30 minutes";
}

TEST_F(GroupList, SavingWritesOneLinePerDeviceUnderTheChosenNameAsTxt) {
  Corrector("100001", {kNewest});
  Corrector("100002", {kNewest});
  GroupFile({Ticked("100001"), Ticked("100002")});
  ListGrInit(ctx());
  QString proposed;
  // Stands in for the file dialog: it keeps the proposed name and answers with a .csv path, to
  // show that the extension is replaced by .txt.
  ctx().Part<params::CorrectHooks>().AskFile = [this, &proposed](const params::FileAsk& ask) {
    proposed = ask.proposed;
    return home.Path("Text\\x.csv");
  };
  ListGrSave(ctx());
  EXPECT_EQ(proposed, QStringLiteral(u"Юг"));
  const QStringList saved = shell::FromCp1251(home.Read("Text\\x.txt")).split("\r\n", Qt::SkipEmptyParts);
  ASSERT_EQ(saved.size(), 2);
  EXPECT_TRUE(saved[0].startsWith("|1  |"));
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"Файл \"%1\" ЗАПИСАН").arg(home.Path("Text\\x.txt")));

  // The list is cut to one line before the second save, so a file that still has two lines proves
  // that nothing was overwritten.
  home.ui().confirmAnswer = false;
  ListGrRecord& rec = list();
  rec.wListGr.Clear();
  AppendColoredLine(rec.wListGr, "changed", LogColour::Black);
  ListGrSave(ctx());
  EXPECT_TRUE(home.ui().questions.last().endsWith(QStringLiteral(u"\"уже существует, перезаписать?")));
  EXPECT_EQ(shell::FromCp1251(home.Read("Text\\x.txt")).split("\r\n", Qt::SkipEmptyParts).size(), 2)
      << "a No keeps the file";
}

TEST_F(GroupList, PickingALineMovesTheConsoleToItsDevice) {
  Corrector("100001", {kNewest});
  Corrector("100002", {kNewest});
  GroupFile({Ticked("100001"), Ticked("100002")});
  // The console's own device list must hold the devices first, as picking a line only moves its
  // selection.
  auto& devices = ctx().Part<ChargRecord>().CheckListBox_ChCor;
  devices.Add(pollingtest::DeviceItem(QStringLiteral(u"ТАВО-2.01"), "100001", QStringLiteral(u"ООО Газ"), "t100001"));
  devices.Add(pollingtest::DeviceItem(QStringLiteral(u"ТАВО-2.01"), "100002", QStringLiteral(u"ООО Газ"), "t100002"));
  ListGrInit(ctx());
  ASSERT_TRUE(SelectListLine(ctx(), 1));
  EXPECT_EQ(devices.ItemIndex(), 1);
  EXPECT_EQ(list().Caption(ListGrRecord::TfListGr),
            QStringLiteral(u"Группа - \"Юг\" ***выбран прибор:\"ТАВО-2.01 N100002\""));
  EXPECT_FALSE(SelectListLine(ctx(), 2)) << "the line after the last device";
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral(u"Не выбран прибор!!!"));
}

TEST_F(GroupList, TheViewerCannotPollFromTheList) {
  ctx().shell.ProgEdition = 2;
  GroupFile({});
  ListGrInit(ctx());
  EXPECT_FALSE(list().Enabled(ListGrRecord::TB_SelCor));
}

TEST_F(GroupList, TheGroupCaptionOfAReportFollowsTheReportLanguage) {
  QStringList report;
  ctx().Part<shell::Hooks>().WrRepLine = [&report](const QString& line) { report << line; };
  ctx().Part<shell::ReportWindowHooks>().ComboBox_GroupText = [] { return QStringLiteral(u"Юг"); };
  const std::pair<quint8, QStringList> cases[] = {
      {1, {"", QStringLiteral(u"група \"Юг\" :")}},
      {2, {"", QStringLiteral(u"группа \"Юг\" :")}},
      {3, {""}},
  };
  for (const auto& [lang, lines] : cases) {
    report.clear();
    ctx().shell.LangUI = lang;
    // An unlisted language such as 3 still writes the empty line, but no caption.
    PrGrCaption(ctx());
    // The cast makes a failure print a number, as a quint8 would print as a character.
    EXPECT_EQ(report, lines) << int(lang);
  }
}

}  // namespace
