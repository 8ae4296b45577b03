/*
 * Drives poll events through the journal and checks what lands in the day's SQLite table, in the
 * schedule grid and in the journal window. A test sets the clock, the poll mode and the device,
 * calls LogPollEvent, then reads the table back through a separate driver. State is shared through
 * the context: the schedule writes its results to the journal, and a rebuilt schedule takes its
 * row states back from it. The later tests cover a changed group, a table that can't be written or
 * is locked, and the window's two reports.
 */
#include <QDir>
#include <future>
#include <thread>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

#include "database/db_fixture.h"
#include "database/kinds.h"
#include "database/struct_loader.h"
#include "polling/group_index.h"
#include "polling/join_fields.h"
#include "polling/journal.h"
#include "polling/poll_events.h"
#include "polling/poll_hooks.h"
#include "polling/polling_register.h"
#include "polling/radsil.h"
#include "polling/radsil_record.h"
#include "polling/schedule.h"
#include "polling/ui/join_window.h"
#include "polling_fixture.h"
#include "shell/data_folders.h"
#include "shell/main_hooks.h"
#include "support/screenshot.h"
#include <QTextEdit>

namespace {

using namespace polling;

// The month folder and the day's file name both come from the clock: 5 March 2024 gives j_2403 and
// j_240305.
const QString kTable = QStringLiteral("Join\\j_2403\\j_240305.db");

// A program folder with the shipped structure files loaded, two registered correctors and
// the console's groups. Tables are read back through Qt SQL's SQLite driver (RawRows).
class Journal : public pollingtest::PollingTest {
 protected:
  // The order matters: the folders must exist before the default files are put into them, and the
  // structures are loaded from those files. The SelCorBD hook stands in for the register of
  // devices and knows two identifiers; for others it returns nullopt, which is how a test gets an
  // unregistered device.
  void SetUp() override {
    shell::EnsureDataFolders(ctx());
    shell::InstallDefaultFiles(ctx(), QStringLiteral(":/defaults"));
    ctx().shell.BDEnabled = 1;
    database::LoadAllStructBD(ctx());
    ctx().Part<PollHooks>().SelCorBD = [](const QString& id) -> std::optional<CorRegFields> {
      if (id == QLatin1String("t000123")) return CorRegFields{id, QStringLiteral("00123"), QStringLiteral("ТАВО-1.01")};
      if (id == QLatin1String("t004711")) return CorRegFields{id, QStringLiteral("04711"), QStringLiteral("ТАВО-2.01")};
      return std::nullopt;
    };
  }
  // Reads the file afresh on each call, so a test must call it again after an event to see the new
  // record.
  QList<QVariantMap> Records() { return dbtest::RawRows(home.Path(kTable), QStringLiteral("Join")); }
  Schedule& sched() { return ctx().Part<Schedule>(); }
  shell::GridModel& grid() { return charg().TimeList(); }
  // Sets the device that the next LogPollEvent reports on; it stays set until changed.
  void Device(const char* id) { poll().PollDevId = QString::fromLatin1(id); }
  // The groups of the files, listed in the console.
  void Groups(const QStringList& index, const QList<QStringList>& files) {
    // In each inner list the first string is the file's name and the rest are its lines. The list
    // is loaded last, once the index and the files it names are on disk.
    WriteLines("Group\\name_G.000", index);
    for (const QStringList& f : files) WriteLines("Group\\" + f[0], f.mid(1));
    LoadGrList(ctx());
  }
  // A scheduled poll of the row's group at `start`, its devices' results, the group's end
  // at `end`.
  void PollRow(QTime start, QTime end, const QList<std::pair<const char*, int>>& devices) {
    // The clock and mode are set before the tick because the tick decides by them whether a row is
    // due. The wait runs the event loop so that pending timers can act, and SchedState 1 proves
    // the row was taken up before results are logged. The device records carry the start time, as
    // the clock moves to the end only before event 2, which closes the group.
    SetNow(start);
    poll().PollMode = 3;
    ScheduleTick(ctx());
    QTest::qWait(150);
    ASSERT_EQ(sched().SchedState, 1);
    for (const auto& [id, event] : devices) {
      Device(id);
      LogPollEvent(ctx(), event);
    }
    SetNow(end);
    LogPollEvent(ctx(), 2);
  }
  // Failures to write are reported in the RichEdit_WinCh log in red, so this text is empty while
  // the journal works.
  QString RedLines() {
    QStringList red;
    for (const auto& l : charg().RichEdit_WinCh.Lines())
      if (l.colour == LogColour::Red) red << l.text;
    return red.join(u'\n');
  }
};

TEST_F(Journal, TheDaysFirstRecordMakesFolderTableAndPlaceholder) {
  EXPECT_FALSE(home.Exists("Join\\j_2403"));
  poll().PollMode = 2;
  charg().CheckListBox_ChGroup.Add(QStringLiteral("Север").leftJustified(20) + u'/');
  // The list entry is the name padded to 20 characters and a slash; the record below must hold the
  // bare name.
  charg().CheckListBox_ChGroup.SetItemIndex(0);
  Device("t000123");
  LogPollEvent(ctx(), 5);
  const QList<QVariantMap> rows = Records();
  // One event, two rows: a new table first gets a placeholder row, then the record itself. Tests
  // that count records or take mid(1) rely on this.
  ASSERT_EQ(rows.size(), 2);
  const QVariantMap& p = rows[0];
  EXPECT_EQ(p["jGroup"], "--");
  EXPECT_EQ(p["jIdentif"], "--");
  EXPECT_EQ(p["jDateTime"], "2024-03-05 07:08:09");
  EXPECT_EQ(p["jnRegWrkCh"], "0");
  EXPECT_EQ(p["jBegCh"], "00:00:00");
  EXPECT_EQ(p["jDateModif"], "00:00:00");
  EXPECT_EQ(p["jResult"], "--");
  EXPECT_EQ(p["jIdJoin"], "0");
  EXPECT_EQ(p["jComment"], "--");
  const QVariantMap& r = rows[1];
  EXPECT_EQ(r["jNum"].toInt(), 2);
  EXPECT_EQ(r["jGroup"], "Север");
  EXPECT_EQ(r["jIdentif"], "t000123");
  EXPECT_EQ(r["jTypeMesk"], "ТАВО-1.01");
  EXPECT_EQ(r["jSerialNum"], "00123");
  // The mode is stored twice, as its number and as readable text.
  EXPECT_EQ(r["jnRegWrkCh"], "2");
  EXPECT_EQ(r["jsRegWrkCh"], "выборочный опрос - группа");
  EXPECT_EQ(r["jFlagModif"], "2");
  EXPECT_EQ(r["jDateModif"], "07:08:09");
  EXPECT_EQ(r["jResult"], "норма");
  // jIdJoin tells the kinds of row apart: 0 for the placeholder, 1 for a device, 2 for a group's
  // closing record.
  EXPECT_EQ(r["jIdJoin"], "1");
  EXPECT_EQ(r["jComment"], "0");
}

TEST_F(Journal, AnUnregisteredIdentifierWritesNothing) {
  poll().PollMode = 2;
  // Covers an identifier the hook doesn't know and an empty one. Neither may create the day's
  // table.
  for (const char* id : {"t999999", ""}) {
    Device(id);
    LogPollEvent(ctx(), 4);
  }
  EXPECT_FALSE(home.Exists(kTable));
  // Event 4 is a failed exchange and would count against the group, but not for a device that
  // isn't registered.
  EXPECT_EQ(sched().GroupErrFlag, 0);
  EXPECT_EQ(charg().RichEdit_StepQuest.LineCount(), 2) << "the events are logged all the same";
}

TEST_F(Journal, OneFailedDeviceMakesTheGroupRecordAnError) {
  poll().PollMode = 2;
  // Both passes write to the same table, so the records are looked up from the end and not by
  // fixed position. GroupErrFlag is put back by hand, or a failure could carry over into the next
  // group's result.
  for (int failed : {0, 1}) {
    SCOPED_TRACE(failed);
    sched().GroupErrFlag = 0;
    Device("t000123");
    LogPollEvent(ctx(), 5);
    Device("t004711");
    // Event 5 is recorded as "норма" and event 8 as "нет связи с модемом". One such failure among
    // two devices is enough to turn the group's closing record into "ошибка".
    LogPollEvent(ctx(), failed ? 8 : 5);
    LogPollEvent(ctx(), 2);
    const QVariantMap group = Records().last();
    EXPECT_EQ(group["jIdJoin"], "2");
    EXPECT_EQ(group["jIdentif"], "--");
    EXPECT_EQ(group["jResult"], failed ? "ошибка" : "норма");
    EXPECT_EQ(Records()[Records().size() - 2]["jResult"], failed ? "нет связи с модемом" : "норма");
  }
}

TEST_F(Journal, OneDeviceModeLeavesGroupAndScheduleOut) {
  poll().PollMode = 1;
  // A group is selected on purpose: in mode 1 the record must still carry "--" for the group, row
  // 0 and a zero window.
  charg().CheckListBox_ChGroup.Add(QStringLiteral("Север").leftJustified(20) + u'/');
  charg().CheckListBox_ChGroup.SetItemIndex(0);
  Device("t004711");
  LogPollEvent(ctx(), 10);
  const QVariantMap r = Records().last();
  EXPECT_EQ(r["jGroup"], "--");
  EXPECT_EQ(r["jBegCh"], "00:00:00");
  EXPECT_EQ(r["jEndCh"], "00:00:00");
  EXPECT_EQ(r["jNumStrT"], "0");
  EXPECT_EQ(r["jFlagModif"], "2");
  EXPECT_EQ(r["jResult"], "нет номера телефона");
}

TEST_F(Journal, AnAfternoonRebuildRestoresTheMorningsRows) {
  // The two 1* lines are the group's windows and become rows 1 and 2 of the schedule.
  Groups({"0/g1/Утро"}, {{"g1", "0*Утро", "1*08:00-09:00-00:00", "1*14:00-15:00-00:00", "2*0010"}});
  SetNow(QTime(7, 0));
  BuildPollSchedule(ctx(), false);
  PollRow(QTime(8, 0), QTime(8, 30), {{"t000123", 5}});
  EXPECT_EQ(grid().Cell(kColState, 1), QStringLiteral("норма"));

  // By 15:30 both windows are over. Row 1 gets its end time 08:30:00 and its state back from the
  // journal's group record; row 2, 14:00 to 15:00, has no record and counts as missed.
  SetNow(QTime(15, 30));
  BuildPollSchedule(ctx(), false);
  EXPECT_EQ(grid().Cell(kColDone, 1), QStringLiteral("08:30:00"));
  EXPECT_EQ(grid().Cell(kColState, 1), QStringLiteral("норма"));
  EXPECT_EQ(grid().Cell(kColState, 2), QStringLiteral("пропущ."));
  const QVariantMap group = Records().last();
  EXPECT_EQ(group["jBegCh"], "08:00");
  EXPECT_EQ(group["jEndCh"], "09:00");
  EXPECT_EQ(group["jNumStrT"], "1");
  // Flag 0 marks a scheduled record that still matches its group. The manual modes 1 and 2 write
  // 2, and a change of the group turns 0 into 1.
  EXPECT_EQ(group["jFlagModif"], "0");
}

TEST_F(Journal, AGroupChangeMarksItsRecordsAndRelinksTheOthers) {
  Groups({"0/g1/Первая", "0/g2/Вторая"},
         {{"g1", "0*Первая", "1*10:00-11:00-00:00", "2*0010"}, {"g2", "0*Вторая", "1*12:00-13:00-00:00", "2*0010"}});
  SetNow(QTime(9, 0));
  BuildPollSchedule(ctx(), false);
  PollRow(QTime(10, 0), QTime(10, 10), {{"t000123", 5}});
  // Event 4 makes this group's closing record an error, which has to survive the rebuild further
  // down.
  PollRow(QTime(12, 0), QTime(12, 10), {{"t004711", 4}});

  // A window before both of the first group's moves every row one down.
  charg().CheckListBox_ChGroup.SetItemIndex(0);
  ShowRadSil(ctx(), 0);
  RadSilInit(ctx());
  auto& radsil = ctx().Part<RadSilRecord>();
  // The first group now has 09:00-09:30 ahead of its old 10:00-11:00. The schedule becomes rows 1
  // and 2 for the first group and row 3 for the second, which was row 2 when it was polled.
  radsil.TimeGr().SetRowTexts(1, {"1", "09:00", "09:30", "00:00"});
  radsil.TimeGr().SetRowTexts(2, {"2", "10:00", "11:00", "00:00"});
  radsil.TimeGr().SetRowCount(4);
  SetNow(QTime(12, 30));
  SaveGroupClick(ctx(), false);

  QMap<QString, QString> numbers, flags;
  // mid(1) skips the placeholder. The key joins the group's name with jIdJoin, so "Вторая/1" is
  // that group's device record and "Вторая/2" its closing one.
  for (const QVariantMap& r : Records().mid(1)) {
    const QString key = r["jGroup"].toString() + "/" + r["jIdJoin"].toString();
    numbers[key] = r["jNumStrT"].toString();
    flags[key] = r["jFlagModif"].toString();
  }
  // The changed group's records stay in the table and are marked with 1, which keeps them from
  // being matched to its new rows.
  EXPECT_EQ(flags["Первая/1"], "1");
  EXPECT_EQ(flags["Первая/2"], "1");
  EXPECT_EQ(flags["Вторая/2"], "0");
  EXPECT_EQ(numbers["Вторая/2"], "3") << "the group record follows its row";
  EXPECT_EQ(numbers["Вторая/1"], "3") << "and so do its devices";
  EXPECT_EQ(grid().Cell(kColGroup, 3), QStringLiteral("Вторая"));
  EXPECT_EQ(grid().Cell(kColState, 3), QStringLiteral("ошибка"));
  EXPECT_EQ(grid().Cell(kColState, 2), QStringLiteral("пропущ.")) << "a changed group's row is no longer restored";

  // The row's journal window lists its own devices.
  grid().SetRow(3);
  // Mode 0 reports on the grid's current row. The header has no "ТАВО-" in it, so the count is of
  // device lines: one, although the day's table holds two devices.
  ctx().Part<JoinWindowState>().JoinMode = 0;
  ASSERT_TRUE(BuildJoinReport(ctx()));
  QStringList texts;
  for (const auto& l : ctx().Part<JoinWindowState>().RichEdit_Join.Lines()) texts << l.text;
  EXPECT_EQ(texts.filter(QStringLiteral("ТАВО-")).size(), 1);
  EXPECT_TRUE(texts.filter(QStringLiteral("ТАВО-2.01")).size() == 1);
}

TEST_F(Journal, AGroupChangeWithoutTodaysTableMakesNone) {
  Groups({"0/g1/Первая"}, {{"g1", "0*Первая", "1*10:00-11:00-00:00", "2*0010"}});
  SetNow(QTime(9, 0));
  BuildPollSchedule(ctx(), true);
  // One window gives a row count of 2, and its row has index 1. At 09:00 the window hasn't begun,
  // so the state is "--" and not missed.
  EXPECT_EQ(sched().SchedRowCount, 2);
  EXPECT_EQ(grid().Cell(kColState, 1), QStringLiteral("--"));
  EXPECT_FALSE(QFileInfo::exists(home.Path(kTable))) << "the schedule only reads the journal";
}

TEST_F(Journal, ARecordThatCannotBeWrittenIsLoggedInRed) {
  poll().PollMode = 2;
  // A plain file under the month folder's name makes it impossible to create the folder, and so
  // the table.
  home.Write("Join\\j_2403", "a file where the month folder belongs");
  Device("t000123");
  LogPollEvent(ctx(), 5);
  EXPECT_TRUE(RedLines().contains(QStringLiteral("не записан"))) << RedLines().toStdString();
  EXPECT_TRUE(RedLines().contains(QStringLiteral("j_240305.db")));

  QDir().remove(home.Path("Join\\j_2403"));
  // This time the folder can be made and the table file exists, but its content is no SQLite
  // database. The program must neither write to it nor replace it.
  home.Write(kTable, QByteArray(4096, 'x'));
  // Emptied so that the red lines checked next come from the second failure alone. The StepQuest
  // log isn't cleared and so ends with both events.
  charg().RichEdit_WinCh.Clear();
  LogPollEvent(ctx(), 2);
  EXPECT_TRUE(RedLines().contains(home.Path(kTable))) << RedLines().toStdString();
  EXPECT_EQ(home.Read(kTable), QByteArray(4096, 'x')) << "the damaged file is kept";
  EXPECT_EQ(charg().RichEdit_StepQuest.LineCount(), 2) << "the poll goes on";
}

// Another program writing the day's table (through Qt SQL's SQLite driver, on a thread of
// its own) holds it for a while; past SQLite's busy time-out
// the record is given up with a red line and the poll goes on.
TEST_F(Journal, ATableLockedElsewhereIsWaitedForThenGivenUp) {
  poll().PollMode = 2;
  Device("t000123");
  LogPollEvent(ctx(), 5);
  ASSERT_EQ(Records().size(), 2);

  std::promise<void> locked, release;
  // Qt wants a connection used in the thread that made it, so the whole life of this one is inside
  // the lambda. The path is copied in and the future moved in, which is why the lambda is mutable.
  std::thread other([path = home.Path(kTable), &locked, fut = release.get_future()]() mutable {
    const QString name = QStringLiteral("journal_lock");
    {
      // The inner block destroys the query and the database handle before removeDatabase, which
      // must not be called while they are in use.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
      db.setDatabaseName(path);
      db.open();
      QSqlQuery q(db);
      q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
      // Signalled after BEGIN EXCLUSIVE, so the main thread can't log its event before the lock
      // has been asked for.
      locked.set_value();
      fut.wait();
      q.exec(QStringLiteral("COMMIT"));
    }
    QSqlDatabase::removeDatabase(name);
  });
  locked.get_future().wait();
  // Runs on the main thread while the other still holds the table, so it returns only after giving
  // up. Releasing the lock earlier would let the record through.
  LogPollEvent(ctx(), 4);
  release.set_value();
  // The join makes sure the COMMIT is done and the file is free before the table is read and
  // written again.
  other.join();
  EXPECT_EQ(Records().size(), 2) << "nothing written while the table was held";
  EXPECT_TRUE(RedLines().contains(home.Path(kTable))) << RedLines().toStdString();
  EXPECT_EQ(charg().RichEdit_StepQuest.LineCount(), 2);
  LogPollEvent(ctx(), 5);
  EXPECT_EQ(Records().size(), 3) << "the next record goes in once it is free";
}

TEST_F(Journal, TheMainWindowsTableCommandOpensTodaysJournal) {
  // A reference to the hook itself, not a copy: after RegisterPolling puts its own handler there,
  // calls through open reach the new one.
  auto& open = ctx().Part<shell::MainHooks>().OpenTabKind;
  QStringList below;
  // Has to be installed before RegisterPolling, which keeps the earlier handler and hands it the
  // kinds it doesn't serve. The journal's kind is absent from the list at the end; the hourly one
  // arrives as "2:t000123".
  open = [&below](quint32 kind, const QString& id) { below << QString::number(kind) + ":" + id; };
  RegisterPolling(ctx());
  open(database::kind::Join, QString());
  EXPECT_TRUE(home.Exists(kTable));
  open(database::kind::nHour, QStringLiteral("t000123"));
  EXPECT_EQ(below, QStringList{"2:t000123"});
}

TEST_F(Journal, TheJournalWindowHasNothingToShowWithoutRecords) {
  for (quint8 mode : {0, 1}) {
    ctx().Part<JoinWindowState>().JoinMode = mode;
    EXPECT_FALSE(BuildJoinReport(ctx()));
  }
  // One message for each of the two modes.
  EXPECT_EQ(home.ui().messages, (QStringList{"Нет данных!!!", "Нет данных!!!"}));
}

// The window shows the report of its mode; each is grabbed for a look.
TEST_F(Journal, TheJournalWindowsOfOneRowAndOfTheDay) {
  Groups({"0/g1/Север"}, {{"g1", "0*Север", "1*10:00-11:00-00:00", "2*0010"}});
  SetNow(QTime(9, 0));
  BuildPollSchedule(ctx(), false);
  PollRow(QTime(10, 0), QTime(10, 20), {{"t000123", 5}, {"t004711", 4}});
  // A single-device poll after the group's end, with the clock still at 10:20. The day report must
  // show it with row 0 and an empty window.
  poll().PollMode = 1;
  Device("t004711");
  LogPollEvent(ctx(), 5);

  struct {
    quint8 mode;
    int width;
    QStringList texts;
  } cases[] = {
      {0, 500, {"Группа \"Север\" / строка 1  / начало (10:00) / конец (11:00)/", "|Время   |Тип прибора |N приб.|Результат",
                "|10:00:00|ТАВО-1.01   |00123  |норма", "|10:00:00|ТАВО-2.01   |04711  |ошибка обмена с прибором"}},
      {1, 750, {"|Время   |Тип опрос|N стр.|Тип прибора |N приб.|Начало|Конец |Результат",
                "|10:00:00|опр.врем.|1     |ТАВО-1.01   |00123  |10:00 |11:00 |норма",
                "|10:20:00|опр.корр.|0     |ТАВО-2.01   |04711  |00:00 |00:00 |норма"}},
  };
  // Mode 0 takes its row from the grid, so the row must be chosen before the window is built.
  grid().SetRow(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    ShowJoin(ctx(), c.mode);
    TfJoin window(ctx());
    window.show();
    QTest::qWait(200);
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.width(), c.width);
    EXPECT_EQ(window.y(), 0);
    auto* edit = window.findChild<QTextEdit*>(QStringLiteral("RichEdit_Join"));
    ASSERT_NE(edit, nullptr);
    const QString shown = edit->toPlainText();
    for (const QString& t : c.texts) EXPECT_TRUE(shown.contains(t)) << t.toStdString() << "\n" << shown.toStdString();
    ASSERT_TRUE(SaveScreenshot(window, QStringLiteral("TfJoin_%1").arg(c.mode)));
    const QImage shot(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots/TfJoin_%1.png").arg(c.mode));
    EXPECT_EQ(shot.width(), c.width);
  }
  // ShowJoin announces each window to the user interface by name and mode; the recorded list shows
  // both requests in order.
  EXPECT_EQ(home.ui().opened, (QStringList{"TfJoin:0", "TfJoin:1"}));

  // A row not yet polled has nothing to show: the window closes.
  grid().SetCell(kColState, 1, QStringLiteral("--"));
  ShowJoin(ctx(), 0);
  TfJoin window(ctx());
  window.show();
  QTest::qWait(200);
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(home.ui().messages.last(), QStringLiteral("Нет данных!!!"));
}

}  // namespace
