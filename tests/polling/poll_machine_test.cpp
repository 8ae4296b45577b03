// The polling machine against the simulated classic corrector in process, its tables in
// SQLite through Qt SQL.
#include "poll_machine_fixture.h"

#include "database/last_records.h"
#include "database/registry.h"
#include "polling/poll_arc_task.h"
#include "sim/archive_image.h"

namespace {

using pollingtest::PollMachineTest;
using polling::LogColour;
namespace kind = database::kind;

// Archive-poll flags: position 1 the group mark, then one "0"/"1" per task index from 2.
QString Flags(std::initializer_list<int> tasks) {
  QString f(12, u'0');
  for (int t : tasks) f[t - 1] = u'1';
  return f;
}

// The block walk after the stored end, as NextArcBlock takes it: the blocks asked for, in
// order, until the area is done.
struct WalkCase {
  const char* name;
  polling::ArcWalk start;
  QList<int> blocks;  // first + BlockNo of every request
};

TEST(PollArcWalk, BlocksAfterTheStoredEndInEveryDirection) {
  const auto hourly = [](qint32 db, qint32 dev, qint32 block, bool all) {
    polling::ArcWalk w;
    w.DbLastNo = db;
    w.DevLastNo = dev;
    w.BlockNo = block;
    w.FirstBlk = 52;
    w.LastBlk = 255;
    w.RecsPerBlk = 8;
    w.ReadAllFlag = all;
    return w;
  };
  const WalkCase cases[] = {
      // forward: from the block after the stored one up to the block holding the device's pointer
      {"forward", hourly(17, 40, 3, false), {55, 56, 57}},
      // wrapped counter: to the end of the area, then from block 0 to the pointer's block
      {"wrapped", hourly(1620, 9, 203, false), {255, 52, 53}},
      // the whole area from its first block to its last
      {"whole area", hourly(0, 0, 200, true), {252, 253, 254, 255}},
      // equal numbers: nothing more
      {"equal", hourly(30, 30, 4, false), {}},
  };
  for (const WalkCase& c : cases) {
    polling::ArcWalk w = c.start;
    QList<int> asked;
    bool request = false;
    int guard = 0;
    while (!polling::StepArcWalk(w, request) && ++guard < 300)
      if (request) asked << w.FirstBlk + w.BlockNo - 1;
    EXPECT_EQ(asked, c.blocks) << c.name;
  }
  // A decoder that met the end of the archive ends the walk at once.
  polling::ArcWalk ended = hourly(0, 0, 0, true);
  ended.ArcEndFlag = true;
  bool request = true;
  EXPECT_TRUE(polling::StepArcWalk(ended, request));
  EXPECT_FALSE(request);
}

// The hourly archive read into the tables: an empty stored archive reads the whole area; a
// second poll finds the stored end and, the numbers being equal, reads no block.
TEST_F(PollMachineTest, AnEmptyStoredArchiveIsReadWholeAndTheNextPollReadsNothing) {
  const QString id = RegisterSim(DirectCfg(Flags({2})));
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("читать весь архив")), 1) << StepLog().toStdString();
  EXPECT_EQ(Stored(kind::nHour, id), 30);
  EXPECT_EQ(Stored(kind::BookQ, id), 1);
  EXPECT_EQ(Events(QStringLiteral("*НОРМА* прибора")), 1);

  charg().RichEdit_WinCh.Clear();
  PointHourlyAtLast();
  const int frames = dev.frames;
  ASSERT_TRUE(PollOne());
  EXPECT_EQ(Logged(QStringLiteral("номера записей в БД и приборе равны")), 1) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("чт. часовой архив")), 0);
  EXPECT_EQ(Stored(kind::nHour, id), 30);
  EXPECT_EQ(Stored(kind::BookQ, id), 2);
  EXPECT_GT(dev.frames, frames);  // the version and parameters were read again
}

// The device's hourly counter has wrapped since the last poll: the stored end is record 1620
// of the 1632-record area; the device has written records 1621..1631 and then 0..9 again. The
// poll reads from the stored block to the end of the area, then from block 0 to the block of
// the pointer, and stores every new record once.
TEST_F(PollMachineTest, AWrappedHourlyCounterReadsToTheAreasEndThenFromItsFirstBlock) {
  constexpr int kAreaRecords = (255 - 52 + 1) * 8;
  constexpr int kStoredEnd = 1620, kWrappedEnd = 9;
  const quint32 base = sim::kDemoBase - 60 * 1700;  // the newest record lies before the clock
  sim::ArchiveImage img = sim::DemoArchive();
  const auto put = [&img, base](int index, int sequence) {
    sim::HourRec h;
    h.minutes = base + 60 * quint32(sequence);
    h.vWork = 1.25f * float(sequence + 1);
    h.vStd = 1.5f * float(sequence + 1);
    h.pressure = 6000;
    h.temp = -200;
    h.kCompr = 9876;
    h.kCorr = 12345;
    h.statusA = 0x7001;
    h.statusB = 0x0003;
    img.Put(sim::kHourBlock, index, sim::HourRecord(h));
  };
  const auto pointAt = [this](quint16 last) {
    const quint16 pointers[8] = {0, 5, last, 0, 4, 10, 3, 0};
    sim::SetArcPointers(dev.paramArea, pointers);
  };
  for (int i = 0; i <= kStoredEnd; ++i) put(i, i);
  dev.archive = img.Bytes();
  pointAt(kStoredEnd);
  const QString id = RegisterSim(DirectCfg(Flags({2})));
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();
  ASSERT_EQ(Stored(kind::nHour, id), kStoredEnd + 1);

  for (int i = kStoredEnd + 1; i < kAreaRecords; ++i) put(i, i);
  for (int i = 0; i <= kWrappedEnd; ++i) put(i, kAreaRecords + i);
  dev.archive = img.Bytes();
  pointAt(kWrappedEnd);
  charg().RichEdit_WinCh.Clear();
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();

  QList<int> blocks;
  const QString mark = QStringLiteral(" бл. N");
  for (const auto& l : charg().RichEdit_WinCh.Lines())
    if (const int at = l.text.indexOf(mark); at >= 0) blocks << l.text.mid(at + mark.size()).toInt();
  EXPECT_EQ(blocks, (QList<int>{202, 203, 0, 1})) << StepLog().toStdString();
  EXPECT_EQ(Stored(kind::nHour, id), kStoredEnd + 1 + (kAreaRecords - kStoredEnd - 1) + kWrappedEnd + 1);
  EXPECT_EQ(Logged(QStringLiteral("читать весь архив")), 0);
}

// Equal numbers with the extra record check: the block of the last stored record only.
TEST_F(PollMachineTest, TheExtraRecordCheckReadsTheLastStoredBlockAndStops) {
  const QString id = RegisterSim(DirectCfg(Flags({2})));
  ASSERT_TRUE(PollOne());
  charg().RichEdit_WinCh.Clear();
  PointHourlyAtLast();
  poll().ExtraRecCheck = true;
  ASSERT_TRUE(PollOne());
  EXPECT_EQ(Logged(QStringLiteral("чт. часовой архив")), 1) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("доп. контр. записей БД")), 1);
  EXPECT_EQ(Stored(kind::nHour, id), 30);
}

// A stored last record the device no longer holds (its archive was cleared): the grid is
// emptied and the whole area read from its first block.
TEST_F(PollMachineTest, AClearedArchiveIsReadWhole) {
  const QString id = RegisterSim(DirectCfg(Flags({2})));
  ASSERT_TRUE(PollOne());
  // The stored end now names a record of another date.
  const database::KindInfo& k = *database::FindKind(kind::nHour);
  const QString path = Path(database::TableRelPath(k, id));
  ASSERT_TRUE(dbtest::RawExec(path, {QStringLiteral("UPDATE \"%1\" SET %2 = '2020-01-01' WHERE rowid = "
                                                    "(SELECT max(rowid) FROM \"%1\")")
                                         .arg(QLatin1String(k.name), FieldName(kind::nHour, 7))})
                  .isEmpty());
  charg().RichEdit_WinCh.Clear();
  ASSERT_TRUE(PollOne());
  EXPECT_EQ(Logged(QStringLiteral("читать весь архив")), 1) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("бл. N0")), 1);
}

// The demo's full operative archive (2,040 records in blocks 0..127) read whole: the block of
// the stored end (block 0, nothing being stored), then every block once by the poll's own walk;
// every reply comes before its time-out, so no request is chained or repeated, each record is
// stored once and the poll ends in the time of its replies.
TEST_F(PollMachineTest, TheOperativeArchiveIsReadOneRequestABlockWithoutTimeOuts) {
  const QString id = RegisterSim(DirectCfg(Flags({6})));
  const int frames = dev.frames;
  const QDateTime start = ctx().clock().Now();
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();
  const int blockRequests = Logged(QStringLiteral("чт. оперативный архив"));
  EXPECT_EQ(blockRequests, 1 + 128) << StepLog().toStdString();
  EXPECT_EQ(Stored(kind::nOper, id), 2040);
  // The version, the parameters and the poll's own block requests; nothing chained or repeated.
  EXPECT_LT(dev.frames - frames, blockRequests + 20);
  EXPECT_LT(start.msecsTo(ctx().clock().Now()), 30000);
  EXPECT_EQ(Events(QStringLiteral("*НОРМА* прибора")), 1);
}

// The gas parameters: only CO2 differs from the gas table, so the password, then CO2 alone.
TEST_F(PollMachineTest, OnlyTheDifferingGasValueIsWrittenAfterThePassword) {
  dev.paramWrites = true;
  dev.passwords.insert(48, 1234);
  RegisterSim(DirectCfg(Flags({2})));
  ASSERT_TRUE(PollOne());  // the parameters as the device shows them
  const QString den = cor().Text("LabeledEdit1"), n2 = cor().Text("LabeledEdit3");
  ASSERT_FALSE(den.isEmpty());
  ASSERT_TRUE(database::AddGasRec(ctx(), {QStringLiteral("ГАЗ-1"), den, QStringLiteral("1.25"), n2}));
  database::SetMeskField(ctx(), archives::GetCorIdent(ctx()), Flags({7}), database::kLinkCfgFirstField + 15);
  dev.writes.clear();
  charg().RichEdit_WinCh.Clear();
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("параметры газа - ввод пароля")), 1) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("параметры газа - зап. концентрация CO2")), 1);
  EXPECT_EQ(Logged(QStringLiteral("параметры газа - зап. плотность")), 0);
  EXPECT_EQ(Logged(QStringLiteral("параметры газа - зап. концентрация N2")), 0);
  ASSERT_EQ(dev.writes.size(), 2);
  EXPECT_EQ(cor().Text("LabeledEdit2"), QStringLiteral("1.25"));
  EXPECT_TRUE(poll().PollResultText.isEmpty());
}

// The clock: the computer's time against the device's 09:07 of 03.12.2024.
struct ClockCase {
  const char* name;
  QDateTime now;
  int writes;       // password and correction, or none
  int correction;   // the minutes sent
  bool failed;
};

TEST(PollMachineClock, TheClockIsCorrectedOnlyBeyondTwoMinutesOfTheSameDay) {
  const ClockCase cases[] = {
      {"two minutes", QDateTime(QDate(2024, 12, 3), QTime(9, 9, 30)), 0, 0, false},
      {"fifteen minutes", QDateTime(QDate(2024, 12, 3), QTime(9, 22)), 2, 9, false},
      {"another date", QDateTime(QDate(2024, 12, 4), QTime(9, 7)), 0, 0, true},
  };
  for (const ClockCase& c : cases) {
    pollingtest::PollMachineHome h(c.now);
    h.dev.paramWrites = true;
    h.dev.passwords.insert(48, 1234);
    h.RegisterSim(pollingtest::PollMachineHome::DirectCfg(Flags({8})));
    h.SetDeviceClock(QDateTime(QDate(2024, 12, 3), QTime(9, 7)));
    ASSERT_TRUE(h.PollOne()) << c.name;
    EXPECT_EQ(h.Logged(QStringLiteral("коррекция времени - чт.текущ.время корректора")), 1) << c.name;
    ASSERT_EQ(h.dev.writes.size(), c.writes) << c.name << h.StepLog().toStdString();
    if (c.writes) {
      EXPECT_EQ(qint8(h.dev.writes.last().data.at(2)), c.correction) << c.name;
    }
    EXPECT_EQ(h.Logged(QStringLiteral("ошибка даты - "), LogColour::Red), c.failed ? 1 : 0) << c.name;
    EXPECT_EQ(h.poll().PollResultText, c.failed ? QStringLiteral("даты в комп.и приборе не равны") : QString()) << c.name;
    EXPECT_EQ(h.Events(QStringLiteral("*БРАК*")), c.failed ? 1 : 0) << c.name;
  }
}

// Every call busy: three calls, the pause logged before the second and the third, then event 8
// and the device's read-book record; no line is hung up that never came up.
TEST_F(PollMachineTest, ThreeFailedCallsLogTwoPausesAndEventEight) {
  const QString id = RegisterSim(PhoneCfg(Flags({2})));
  modem.numbers.insert(QString::fromLatin1(kPhone), sim::HayesCall{sim::HayesCall::Busy, 500, {}});
  RunModem();
  const int frames = dev.frames;
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("запрос телефона - ")), 3) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("ожидаем 2сек. следующий набор номера")), 2);
  EXPECT_EQ(Events(QStringLiteral("*НЕТ СВЯЗИ С МОДЕМОМ - ")), 1);
  EXPECT_EQ(dev.frames, frames);
  EXPECT_EQ(Stored(kind::nHour, id), 0);
}

// The device answering with another number: red line, the failure, and still the hang-up and
// the read-book record; nothing goes into the archive tables.
TEST_F(PollMachineTest, ANumberMismatchStillHangsUpAndWritesTheReadBook) {
  const QString id = RegisterSim(PhoneCfg(Flags({2})));
  database::SetMeskField(ctx(), id, QStringLiteral("t999999"), database::mesk::kIdentif);
  database::FillCorCheckList(ctx());
  charg().CheckListBox_ChCor.SetChecked(0, true);
  modem.numbers.insert(QString::fromLatin1(kPhone), sim::HayesCall{sim::HayesCall::Connect, 500, QStringLiteral("9600")});
  RunModem();
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();
  EXPECT_EQ(Logged(QStringLiteral("Err: номер корр. в БД"), LogColour::Red), 1) << StepLog().toStdString();
  EXPECT_EQ(poll().PollResultText, QStringLiteral("ном.выз.прибора не равен ном.в БД"));
  // The escape goes 15 step ticks (0.75 s) after the corrector's last reply, inside the
  // modem's 1 s guard time: the modem stays online, ATH0 gets no OK, and the second escape,
  // after a silence long enough, hangs up.
  EXPECT_EQ(Logged(QStringLiteral("стоп модем \"+++\"")), 2);
  EXPECT_EQ(Logged(QStringLiteral(" - завершен")), 1);
  EXPECT_EQ(Stored(kind::BookQ, QStringLiteral("t999999")), 1);
  EXPECT_EQ(Stored(kind::nHour, QStringLiteral("t999999")), 0);
  EXPECT_EQ(Stored(kind::nHour, id), 0);
}

// A paged-memory corrector on a direct line: it fails with its line's text in red, without
// its exchange window, and the poll ends.
TEST_F(PollMachineTest, APagedMemoryDeviceFailsWithoutAWindowAndThePollGoesOn) {
  ctx().Part<database::LinkCfgState>().EdLinkCfg = DirectCfg(Flags({2}));
  cor().SetValue(params::SpinEdit2, 1);
  ASSERT_TRUE(database::AddCorMesk(ctx()));  // the corrector in hand: t123456
  database::FillCorCheckList(ctx());
  charg().CheckListBox_ChCor.SetChecked(0, true);
  toPaged = true;
  ASSERT_TRUE(PollOne()) << StepLog().toStdString();
  EXPECT_GE(paged.classicIdentReads, 2);
  EXPECT_EQ(Logged(QStringLiteral("прибор линии страничной памяти читается из окна обмена"), LogColour::Red), 1)
      << StepLog().toStdString();
  EXPECT_EQ(poll().PollResultText, QStringLiteral("прибор линии страничной памяти читается из окна обмена"));
  EXPECT_EQ(Events(QStringLiteral("*БРАК*")), 1);
  EXPECT_FALSE(recorder->opened.contains(QStringLiteral("TfRS_NewC:0")));
  EXPECT_EQ(Stored(kind::BookQ, QStringLiteral("t123456")), 1);
}

// The gas and clock tasks of a corrector whose link settings hold no password: the poll ends
// "*БРАК*" and the journal's device record names that reason, not an exchange error (today's
// journal read straight from its SQLite file through Qt SQL).
TEST(PollMachineJournal, ATaskWithoutItsPasswordIsJournalledWithThatReason) {
  for (const int task : {7, 8}) {
    SCOPED_TRACE(task);
    pollingtest::PollMachineHome h;
    database::LinkCfg cfg = pollingtest::PollMachineHome::DirectCfg(Flags({task}));
    cfg[4].clear();
    h.RegisterSim(cfg);
    ASSERT_TRUE(h.PollOne());
    EXPECT_EQ(h.Events(QStringLiteral("*БРАК*")), 1) << h.StepLog().toStdString();
    const QList<QVariantMap> records =
        dbtest::RawRows(h.Path(QStringLiteral("Join\\j_2412\\j_241203.db")), {},
                        QStringLiteral("SELECT jResult FROM \"Join\" WHERE jIdJoin = '1' ORDER BY rowid"));
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(records[0].value(QStringLiteral("jResult")).toString(), QStringLiteral("нет пароля для коррекц. парам."));
  }
}

}  // namespace
