/*
 * Drives the task-archive window against a simulated device and checks what is asked for, shown in
 * the grid, stored in the file and reported to the user. A test opens the window through the
 * engine, enters a span of hours, and lets the read run until its done flag is set. The
 * simulator's fault settings and a hook on each write break the exchange at a chosen record or by
 * a seeded schedule. The file must then hold the whole records received so far, in order. Two
 * plain tests at the end cover the year table, the ident gate, the file names and the record's
 * date text without a window.
 */
#include <QFile>
#include <QRandomGenerator>

#include "devices/uvor/task_archive.h"
#include "devices/uvor/task_file.h"
#include "devices/uvor/uvor_caps.h"
#include "support/fault_runs/seeds.h"
#include "uvor_windows_fixture.h"

namespace {

using devices::TaskEExRecord;
using uvortest::UvorWindowsFixture;

// The device's type, modification and serial are fixed here because they make up the archive's
// file name, which FileName builds independently of the code under test.
class UvorTasks : public UvorWindowsFixture {
 public:
  UvorTasks() {
    dev.type = 1;
    dev.modification = 2;
    dev.serial = 52013;
  }
  // The flags window's task button: the engine checks the device and hands over to the
  // task-archive window, whose start timer then runs.
  void OpenTasks() {
    RunMode(devices::kModeTaskArc);
    // An ASSERT in a helper leaves only that helper, and the calling test goes on.
    ASSERT_TRUE(engine().IsHidden());
    ASSERT_TRUE(RunUntil([this] { return qzm().TaskOpen == 1; }));
  }
  // Both hours are inclusive, so 6 to 15 asks for ten records. The result of the wait is dropped,
  // which means a read that never ends has to be caught by the caller's own checks.
  void ReadHours(int start, int stop) {
    task().Record().SetText(TaskEExRecord::seStart, QString::number(start));
    task().Record().SetText(TaskEExRecord::seStop, QString::number(stop));
    task().StartRead();
    RunUntil([this] { return qzm().TaskReadDone == 1; });
  }
  // Picks the task-record requests out of everything sent, by the value 204 at byte 31, and joins
  // bytes 32 and 33 with the low byte first. Record 3226 travels as 0x9A, 0x0C: 154 + 12 * 256.
  // The casts to quint8 matter because a plain char of 0x9A may be negative and would spoil the
  // sum.
  QList<int> PagesAsked() const {
    QList<int> out;
    for (const QByteArray& r : Requests())
      if (quint8(r[31]) == 204) out << (quint8(r[32]) | quint8(r[33]) << 8);
    return out;
  }
  // The serial is padded to six digits, so 52013 gives 01_02_052013.tsk. The number 01_02 repeats
  // the type and modification set in the constructor.
  QString FileName() const {
    return home.Path(QStringLiteral("TaskEEx/01_02_%1.tsk").arg(dev.serial, 6, 10, QLatin1Char('0')));
  }
  // Column first, then row. Hour h stands in column h + 1, and row 2 holds the serial, which the
  // tests use as the sign that an hour was filled.
  QString Cell(int col, int row) { return task().Record().Grid().Cell(col, row); }
};

QList<int> Span(int from, int to) {
  QList<int> out;
  for (int i = from; i <= to; ++i) out << i;
  return out;
}

// Uses the simulator's task records over the in-process link; the context's clock stands in 2024.
TEST_F(UvorTasks, ADayIsReadByTheYearsRecordNumbersIntoTheGridAndTheFile) {
  struct Case {
    const char* ident;
    int start, stop;
    QList<int> pages;
  };
  // In these cases the record number is the hour plus 20, with 3200 added for the ident ending in
  // 61: hour 6 is 3226 there and 26 for the ident ending in 60. The 3200 is what TaskBaseOfYear
  // gives for year 24, and TaskArchiveGate passes the first ident but not the second.
  const Case cases[] = {{"uVoU-01.61", 6, 15, Span(3226, 3235)},
                        {"uVoU-01.60", 6, 15, Span(26, 35)},
                        {"uVoU-01.61", 9, 9, Span(3229, 3229)}};
  for (const Case& c : cases) {
    dev.identText = c.ident;
    // PagesAsked looks through everything recorded, so requests of the case before must go first.
    writes.clear();
    OpenTasks();
    task().Record().Grid().ClearCells();
    task().InitTimer();
    ReadHours(c.start, c.stop);
    EXPECT_EQ(PagesAsked(), c.pages) << c.ident;
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << FileName().toStdString();
    const QByteArray stored = file.readAll();
    // The cases share one file name. The last one reads a single record after ten, so the exact
    // size also shows that a new read replaces the old contents.
    EXPECT_EQ(stored.size(), c.pages.size() * devices::kTskRecordSize) << c.ident;
    ASSERT_GE(stored.size(), devices::kTskRecordSize);
    EXPECT_EQ(stored.left(devices::kTskRecordSize), dev.TaskRecord(c.pages.first()));
    EXPECT_EQ(quint8(stored[0]) | quint8(stored[1]) << 8, c.pages.first()) << "a record starts with its number";
    EXPECT_EQ(quint8(stored[3]), dev.type) << "the type at offset 3 of the record";
    for (int hour = 0; hour < 24; ++hour) {
      const bool read = hour >= c.start && hour <= c.stop;
      // Hours outside the span must stay blank, which is why the grid was cleared before the read.
      EXPECT_EQ(!Cell(hour + 1, 2).isEmpty(), read) << c.ident << " hour " << hour;
    }
    EXPECT_EQ(Cell(c.start + 1, 1), QStringLiteral("15.06.24"));
    EXPECT_EQ(Cell(c.start + 1, 2), QString::number(dev.serial));
    EXPECT_EQ(Cell(c.start + 1, 3), QStringLiteral("1"));
    EXPECT_EQ(Cell(c.start + 1, 4), QStringLiteral("ЗС"));
    EXPECT_EQ(Cell(c.start + 1, 5), QStringLiteral("ТМ"));
    // The simulator's first counter follows the low byte of the record number: 3226 gives 154,
    // 3229 gives 157.
    EXPECT_EQ(Cell(c.start + 1, 6), QString::number(c.pages.first() & 0xFF)) << "the first counter";
    EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
    task().Close();
    EXPECT_FALSE(engine().IsOpen()) << "the hidden engine closes with the window";
  }
}

TEST_F(UvorTasks, AFailedRecordEndsTheReadKeepsWhatCameAndNamesTheRecord) {
  dev.identText = "uVoU-01.61";
  OpenTasks();
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  // The second fault is one byte below the 528 of a record, the largest reply that must still be
  // refused. Its two settings are joined by a comma to fit one expression statement.
  const Case cases[] = {
      {"silence", [this] { dev.faults.silence = 100; }},
      {"payload one byte short of a record", [this] { dev.faults.shortReplies = 1, dev.faults.shortPayload = 527; }},
  };
  for (const Case& c : cases) {
    messages().clear();
    int replies = 0;
    // The counter goes up with each task request written and equals 3 just once, so repeats of a
    // request do not set the fault again. With hours 6 and 7 answered at the first try, the third
    // request is for record 3228, the number the message must contain.
    OnWrite([&](const QByteArray& w) {
      if (w.startsWith("iQZM") && quint8(w[31]) == 204 && ++replies == 3) c.spoil();
    });
    ReadHours(6, 15);
    // The hook holds references to this pass's counter and case, so it must be taken off before
    // they go out of scope.
    OnWrite({});
    dev.faults = {};
    ASSERT_EQ(messages().size(), 1) << c.name;
    EXPECT_TRUE(messages().first().contains(QStringLiteral("3228"))) << messages().first().toStdString();
    EXPECT_EQ(qzm().TaskReadDone, 1) << c.name;
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.size(), 2 * devices::kTskRecordSize) << c.name << ": the records received stay";
    // The test's own handle has to be closed first, since on Windows an open file cannot be
    // removed. After that, a failed removal means the window still holds the file.
    file.close();
    EXPECT_TRUE(QFile::remove(FileName())) << c.name << ": the file is closed";
  }
  QDir(home.Path(QStringLiteral("TaskEEx"))).removeRecursively();
  ReadHours(6, 6);
  EXPECT_TRUE(QFile::exists(FileName())) << "a missing folder is made";
}

// The record is the reply's first 528 bytes: a reply that carries only those (no page CRC) is
// a whole record.
TEST_F(UvorTasks, AReplyOfJustTheRecordIsAWholeRecord) {
  dev.identText = "uVoU-01.61";
  OpenTasks();
  int replies = 0;
  OnWrite([&](const QByteArray& w) {
    // The counterpart of the 527-byte case above: exactly kTskRecordSize bytes, in one reply only.
    if (w.startsWith("iQZM") && quint8(w[31]) == 204 && ++replies == 3)
      dev.faults.shortReplies = 1, dev.faults.shortPayload = devices::kTskRecordSize;
  });
  ReadHours(6, 8);
  OnWrite({});
  EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
  QFile file(FileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray stored = file.readAll();
  ASSERT_EQ(stored.size(), 3 * devices::kTskRecordSize);
  // The third record starts at byte 2 * 528 = 1056 and must equal what the device holds, so the
  // short reply was stored unchanged.
  EXPECT_EQ(stored.mid(2 * devices::kTskRecordSize), dev.TaskRecord(3228));
  EXPECT_EQ(Cell(9, 2), QString::number(dev.serial));
}

TEST_F(UvorTasks, AnOldFileIsShownAgainAndItsOwnBaseDecides) {
  dev.identText = "uVoU-01.61";
  OpenTasks();
  ReadHours(6, 7);
  task().Record().Grid().ClearCells();
  ASSERT_TRUE(task().ReadOldFile(FileName()));
  // The file is shown by a timer, so the grid can be judged only when that timer has stopped.
  RunUntil([this] { return !task().tRdTaskF.IsActive(); });
  EXPECT_FALSE(Cell(7, 2).isEmpty());
  EXPECT_FALSE(Cell(8, 2).isEmpty());
  EXPECT_TRUE(QFile::remove(FileName())) << "the old file is closed after its last record";
  // An exchange under this ident works with base 0, where hour 6 is record 26. Record 3226 in the
  // file below is hour 6 of base 3200 and must not land in an hour column.
  dev.identText = "uVoU-01.60";
  ReadHours(6, 6);
  task().Record().Grid().ClearCells();
  home.Write(QStringLiteral("TaskEEx/other.tsk"), dev.TaskRecord(3226));
  ASSERT_TRUE(task().ReadOldFile(home.Path(QStringLiteral("TaskEEx/other.tsk"))));
  for (int col = 1; col <= 24; ++col) EXPECT_TRUE(Cell(col, 2).isEmpty()) << "a record of another base shows nothing";
}

TEST_F(UvorTasks, BadSpansAndFilesThatCannotBeMade) {
  OpenTasks();
  // The first span runs backwards and the second goes past hour 23. Both are refused with the same
  // text, hence two equal messages.
  ReadHours(16, 15);
  ReadHours(3, 24);
  EXPECT_EQ(messages(), QStringList(2, devices::CapTabTaskEEx.Text(12, 2)));
  QDir(home.Path(QStringLiteral("TaskEEx"))).removeRecursively();
  // A plain file with the folder's name makes it impossible to create the folder. The real folder
  // has to be removed first, or this write would have no free name.
  home.Write(QStringLiteral("TaskEEx"), "a file where the folder should be");
  messages().clear();
  // Comparing the request count before and after shows that the file is opened before anything is
  // sent to the device.
  const int sent = int(Requests().size());
  ReadHours(6, 15);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages().first().startsWith(devices::CapTabTaskEEx.Text(13, 2)));
  EXPECT_EQ(Requests().size(), sent) << "no exchange";
}

// Seeded schedules of the simulator's faults, several at once: every read ends, and the file
// holds only whole records the device sent, in order.
TEST_F(UvorTasks, SeededFaultsEndEveryReadAndStoreOnlyTheDevicesRecords) {
  dev.identText = "uVoU-01.61";
  OpenTasks();
  const QStringList failures = faultruns::SeedFailures(1, 24, [this](quint32 seed) {
    // Each seed gets its own generator, so a failing seed can be repeated alone. The draws below
    // depend on their order: adding or moving one changes the schedule of every seed.
    QRandomGenerator rng(seed);
    dev.faults = {};
    dev.faults.silence = rng.bounded(3);
    dev.faults.badCrc = rng.bounded(3);
    dev.faults.strayPrefix = rng.bounded(2);
    dev.faults.concatenated = rng.bounded(2);
    dev.faults.lateReply = rng.bounded(2);
    dev.faults.shortReplies = rng.bounded(2);
    // Values run from 0 to 539 and so fall on both sides of the 528 bytes of a record. A shortened
    // reply may be a part record or a whole one.
    dev.faults.shortPayload = rng.bounded(540);
    // The two draws stand in braces, which C++ evaluates from left to right, so a seed gives the
    // same split everywhere.
    if (rng.bounded(2)) dev.faults.split = {int(rng.bounded(1, 40)), int(rng.bounded(1, 600))};
    // About one seed in four replaces the short silence of 0 to 2 with a long one.
    if (rng.bounded(4) == 0) dev.faults.silence = 40;
    messages().clear();
    // A 1 left over from the seed before could end the wait in ReadHours at once and hide a read
    // that never finished.
    qzm().TaskReadDone = 0;
    ReadHours(6, 15);
    const QStringList journal{QStringLiteral("silence %1 badCrc %2 short %3/%4").arg(dev.faults.silence).arg(dev.faults.badCrc)
                                  .arg(dev.faults.shortReplies).arg(dev.faults.shortPayload)};
    QString fault;
    if (qzm().TaskReadDone != 1) fault = QStringLiteral("the read did not end");
    QFile file(FileName());
    if (!file.open(QIODevice::ReadOnly)) fault = QStringLiteral("no file");
    const QByteArray stored = file.readAll();
    if (stored.size() % devices::kTskRecordSize) fault = QStringLiteral("a part record was stored");
    // Only the records present are compared, each with number 3226 plus its place, so a gap, a
    // repeat or a wrong order is found while an early end is accepted.
    for (int i = 0; fault.isEmpty() && i < stored.size() / devices::kTskRecordSize; ++i)
      if (stored.mid(i * devices::kTskRecordSize, devices::kTskRecordSize) != dev.TaskRecord(3226 + i))
        fault = QStringLiteral("record %1 is not the device's").arg(i);
    const bool whole = stored.size() == 10 * devices::kTskRecordSize;
    // Fails in both directions: ten whole records (5280 bytes) with a message, or fewer without
    // one.
    if (fault.isEmpty() && whole != messages().isEmpty()) fault = QStringLiteral("a broken read must say so, a whole one not");
    dev.faults = {};
    return faultruns::Verdict(seed, whole, !whole, fault, journal);
  });
  EXPECT_TRUE(failures.isEmpty()) << failures.join("\n").toStdString();
}

TEST(UvorTaskRules, YearTableGateAndFileName) {
  // Years 18, 25, 32 and 34 stand next to years that have a base and must give 0.
  const std::pair<int, int> years[] = {{19, 3000}, {22, 3000}, {24, 3200}, {25, 0}, {32, 0}, {33, 3200}, {34, 0}, {18, 0}};
  for (const auto& [yy, base] : years) EXPECT_EQ(devices::TaskBaseOfYear(yy), base) << yy;
  struct Gate {
    const char* text;
    quint8 type;
    bool pass;
  };
  // Type and text decide together: type 7 passes with XYZ.00 but not with uVoU-01.99. An ending
  // that is no number is refused.
  const Gate gates[] = {{"uVoU-01.61", 1, true},  {"uVoU-01.60", 1, false}, {"uVoU-01.99", 52, false},
                        {"uVoU-01.99", 7, false}, {"hXyz.45", 7, true},      {"bXyz.44", 1, false},
                        {"XYZ.00", 7, true},      {"XYZ.60", 1, false},     {"uVoU-01.xx", 4, false}};
  for (const Gate& g : gates) EXPECT_EQ(devices::TaskArchiveGate(g.text, g.type), g.pass) << g.text << " " << int(g.type);
  testsupport::TempHome home;
  // Six digits is a minimum width: 1234567 keeps all seven, while 42 becomes 000042.
  EXPECT_TRUE(devices::MakeTskFileName(home.ctx(), {1, 1234567, 3, 4}).endsWith(QStringLiteral("TaskEEx/03_04_1234567.tsk")));
  EXPECT_TRUE(devices::MakeTskFileName(home.ctx(), {1, 42, 13, 0}).endsWith(QStringLiteral("TaskEEx/13_00_000042.tsk")));
}

TEST(UvorTaskRules, RecordDateIsThreeNumbersOfAtLeastTwoDigits) {
  struct Case {
    QByteArray date;  // bytes 10-12 of the record, as many as it holds
    const char* text;
  } cases[] = {{QByteArray::fromHex("050618"), "05.06.24"}, {QByteArray::fromHex("000000"), "00.00.00"},
               {QByteArray::fromHex("0a6309"), "10.99.09"}, {QByteArray::fromHex("7bff64"), "123.255.100"},
               {QByteArray::fromHex("07"), "07.00.00"},     {QByteArray(), "00.00.00"}};
  for (const Case& c : cases) {
    // The record stops right after the date bytes given, so the last two cases are shorter than a
    // full date. Missing bytes count as 0: a lone 07 gives 07.00.00.
    const QByteArray record = QByteArray(10, '\0') + c.date;
    const QStringList texts = devices::TaskRecordTexts(record);
    // Even these cut-off records must yield the full list of 21 texts, which also makes the index
    // below valid.
    ASSERT_EQ(texts.size(), 21) << c.text;
    EXPECT_EQ(texts[0], QString::fromLatin1(c.text));
  }
}

}  // namespace
