/*
 * Runs page reads against the simulated corrector and checks which pages were asked for, what the
 * page file then holds and which poll state each set ends with. Most cases let the fixture's Read
 * run to the end; the stop and time-out cases step the machine by hand, so that the disturbance
 * comes at a known state. Each test starts with a fresh device and home, so a test of a resumed
 * read has to do the first read itself.
 */
#include <QRegularExpression>
#include "exchange_fixture.h"

#include <QFile>

#include "archives/paged/last_poll_file.h"
#include "archives/paged/read_operations.h"

using namespace archives;

namespace {

// Counts the requests from first up to, but not including, first + count; a page asked for twice
// counts twice.
int RequestsIn(const QList<int>& requests, int first, int count) {
  int n = 0;
  for (int p : requests) n += p >= first && p < first + count;
  return n;
}

}  // namespace

TEST_F(ExchangeFixture, SelectiveReadStoresTheNewPagesOfTheSelectedSets) {
  Select({2, 3, 9});
  Read();
  ASSERT_EQ(ex().ExchResult, kExchFinished) << ex().ExchErrorText.toStdString();
  EXPECT_EQ(dev.pageRequests.mid(0, 5), (QList<int>{0, 1, 2, 3, 4}));
  for (int code : {2, 3, 9}) {
    // A set never read before is read once round its whole ring.
    EXPECT_EQ(RequestsIn(dev.pageRequests, AreaFirst(code), AreaPages(code)), AreaPages(code)) << code;
    for (int p = AreaFirst(code); p < AreaFirst(code) + AreaPages(code); ++p)
      ASSERT_EQ(StoredPage(p), dev.HeaderedPage(p)) << "code " << code << " page " << p;
  }
  // Daily alarm pages: the two records with the alarm flag from the device, the other
  // valid records a no-information page, nothing asked beyond.
  const int alarm = AreaFirst(5);
  // Code 5 is not selected itself: its pages come along with the daily set, code 3. The alarm page
  // of daily record n is the n-th of the area, so the flagged records 1 and 4 account for the only
  // two requests.
  EXPECT_EQ(StoredPage(alarm + 1), dev.HeaderedPage(alarm + 1));
  EXPECT_EQ(StoredPage(alarm + 4), dev.HeaderedPage(alarm + 4));
  for (int n : {0, 2, 3, 5}) EXPECT_EQ(StoredPage(alarm + n), MakeNoInfoPage(quint16(alarm + n))) << n;
  EXPECT_EQ(RequestsIn(dev.pageRequests, alarm, AreaPages(5)), 2);
  EXPECT_EQ(RequestsIn(dev.pageRequests, AreaFirst(4), AreaPages(4)), 0) << "monthly not selected";
  for (int code : {2, 3, 5, 9}) EXPECT_EQ(lp().QuizState[size_t(code)], 2) << code;
  EXPECT_EQ(lp().QuizState[4], 0);
  EXPECT_EQ(ctx.Part<PageFileState>().PageFileOpen, 0);
  EXPECT_EQ(lp().LastQuizOpen, 0);
  EXPECT_EQ(home.ui().opened.last(), "TfCFil_NC:2");
  EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
}

TEST_F(ExchangeFixture, SecondReadResumesFromTheStoredPointers) {
  Select({2, 3, 9});
  Read();
  ASSERT_EQ(ex().ExchResult, kExchFinished);
  // Four new hourly records: the newest page (index 3) now holds records 12 and 13, and the
  // device answers it with the short answer.
  AddRecords(2, 14, 3600);
  // Index 3 starts at record 12, so a page holds 4 records. Record 9, the newest of the first
  // read, lies on index 2, which is why the second read asks for that page again and then for this
  // one.
  const int newest = AreaFirst(2) + 3;
  dev.absentPages << newest;
  Read();
  ASSERT_EQ(ex().ExchResult, kExchFinished) << ex().ExchErrorText.toStdString();
  QList<int> hourly;
  for (int p : dev.pageRequests)
    if (p >= AreaFirst(2) && p < AreaFirst(2) + AreaPages(2)) hourly << p;
  EXPECT_EQ(hourly, (QList<int>{AreaFirst(2) + 2, newest}));
  EXPECT_EQ(RequestsIn(dev.pageRequests, AreaFirst(9), AreaPages(9)), 1) << "nothing new: the reading page only";
  EXPECT_EQ(StoredPage(newest), MakeNoInfoPage(quint16(newest)));
  EXPECT_EQ(lp().QuizState[2], 2);
}

TEST_F(ExchangeFixture, StopDuringIdentificationLeavesThePollStatesAndAboveCommits) {
  Select({2, 3, 9});
  Read();
  const QString quiz = QStringLiteral("LastQuiz\\lq_") + DeviceStem(ctx) + ".prb";
  const QByteArray before = home.Read(quiz);
  ASSERT_FALSE(before.isEmpty());

  PrepareSelRead(ctx);
  BeginSelRead(ctx);
  StepUntil(8);
  ASSERT_EQ(ex().PageStepNo, 8);
  // StepUntil left state 8 still to be worked, so the very next step meets the flag.
  ctx.Part<PageFileState>().FileStepDone = 1;
  StepExchNewC(ctx);
  EXPECT_EQ(ex().ExchResult, kExchStopped);
  EXPECT_EQ(home.Read(quiz), before);

  // The count is the new total, 40 records where there were 5, so set 9 has unread pages and can
  // be stopped on the way.
  AddRecords(9, 40, 600);
  PrepareSelRead(ctx);
  BeginSelRead(ctx);
  StepUntil(91);
  // State 91 may be reached first in another set, so the machine is stepped on until set 9 is the
  // current one and only then brought to 91 again.
  while (ctx.Part<PagedState>().ArcKindNewC != 9 && ex().ExchResult == kExchRunning) {
    StepExchNewC(ctx);
    testsupport::PagedSimLink::Pump();
  }
  StepUntil(91);
  ctx.Part<PageFileState>().FileStepDone = 1;
  StepExchNewC(ctx);
  EXPECT_EQ(ex().ExchResult, kExchStopped);
  // A set that was broken off has 1, where a set read to its end has 2.
  EXPECT_EQ(lp().QuizState[9], 1);
  // The poll file keeps a block of 528 bytes for each set code, so the block of set 9 starts at
  // byte 4752 and the field offset is added to that.
  EXPECT_EQ(quint8(home.Read(quiz)[QuizFieldOffset(6) + 528 * 9]), 1) << "committed in the file";
  EXPECT_EQ(lp().LastQuizOpen, 0);
  EXPECT_EQ(ctx.Part<PageFileState>().PageFileOpen, 0);
}

TEST_F(ExchangeFixture, SelectionWithoutReadableSetsEndsAfterTheParameterPages) {
  Select({0, 1, 7, 8, 10});
  Read();
  EXPECT_EQ(ex().ExchResult, kExchFinished);
  // None of these codes leads to a page request of its own, and the read still counts as finished,
  // not as an error.
  EXPECT_EQ(dev.pageRequests, (QList<int>{0, 1, 2, 3, 4}));
}

TEST_F(ExchangeFixture, SetWithoutRecordsGetsPollStateSeven) {
  Select({4, 9});
  Read();
  EXPECT_EQ(ex().ExchResult, kExchFinished);
  // SetUp adds no records of code 4, so the set is closed without a page being asked for, and the
  // other selected set is read all the same.
  EXPECT_EQ(lp().QuizState[4], 7);
  EXPECT_EQ(RequestsIn(dev.pageRequests, AreaFirst(4), AreaPages(4)), 0);
  EXPECT_EQ(lp().QuizState[9], 2);
}

TEST_F(ExchangeFixture, ThreeTimeOutsEndWithTheExchangeError) {
  Select({2});
  PrepareSelRead(ctx);
  BeginSelRead(ctx);
  StepUntil(4);
  // The device falls silent only once state 4 is reached, so the read is already under way when
  // the answers stop.
  dev.faults.silent = true;
  StepUntil(6);
  StepUntil(7);
  sim.RunOutTimeouts();
  // This call is meant to return because the read has ended, not because a state was reached; the
  // check of ExchResult that follows proves it.
  StepUntil(-1);
  EXPECT_EQ(ex().ExchResult, kExchError);
  const QStringList lines = ex().ExchErrorText.split('\n');
  ASSERT_EQ(lines.size(), 2) << ex().ExchErrorText.toStdString();
  EXPECT_EQ(lines[0], QString::fromUtf8("Ошибка обмена!!!"));
  EXPECT_TRUE(lines[1].contains(QRegularExpression(QStringLiteral(u"^Порт COM\\d+ \\(.+\\), \\d+ бод$")))) << "the port, its device and the speed: " << lines[1].toStdString();
  EXPECT_TRUE(home.ui().messages.contains(ex().ExchErrorText));
  EXPECT_EQ(ctx.Part<PageFileState>().PageFileOpen, 0);
}

// The page file cannot be made (a file stands where its folder should be): every read that
// writes pages ends with an error that names the file, instead of retrying for ever.
TEST_F(ExchangeFixture, PageFileThatCannotBeCreatedEndsTheRead) {
  // A plain file of that name keeps the folder from being made, so the page file inside it cannot
  // be created either.
  home.Write("EEx_NewC", "not a folder");
  Select({2});
  Read();
  const QString path = ctx.Path(PageFile());
  EXPECT_EQ(ex().ExchResult, kExchError);
  EXPECT_TRUE(ex().ExchErrorText.contains(path)) << ex().ExchErrorText.toStdString();
  for (int mode : {kReadFirstPages, kReadProgParams}) {
    home.ui().messages.clear();
    StartReadMode(ctx, mode);
    RunReadMode(ctx, mode);
    // After the same failure the two modes leave the flag different, 1 for kReadFirstPages and 0
    // for kReadProgParams, though both show exactly one message.
    EXPECT_EQ(ctx.Part<PageFileState>().FileStepDone, mode == kReadProgParams ? 0 : 1) << mode;
    ASSERT_EQ(home.ui().messages.size(), 1) << mode;
    EXPECT_TRUE(home.ui().messages[0].contains(path)) << mode;
  }
}

TEST_F(ExchangeFixture, FirstPagesAndProgrammableParametersReadPagesZeroToFour) {
  for (int mode : {kReadFirstPages, kReadProgParams}) {
    // Without this the second mode would find the pages stored by the first, and the comparison
    // below would pass even if it wrote nothing.
    QFile::remove(home.Path(PageFile()));
    dev.pageRequests.clear();
    StartReadMode(ctx, mode);
    RunReadMode(ctx, mode);
    EXPECT_EQ(dev.pageRequests, (QList<int>{0, 1, 2, 3, 4})) << mode;
    for (int p = 0; p < 5; ++p) EXPECT_EQ(StoredPage(p), dev.HeaderedPage(p)) << mode << " " << p;
    EXPECT_TRUE(home.ui().messages.isEmpty()) << home.ui().messages.join("; ").toStdString();
    EXPECT_EQ(ctx.Part<PagedState>().IdentRecNewC[0], "4711");
  }
}

TEST_F(ExchangeFixture, StopKeysAreF10AndSpace) {
  for (int key : {65, 13, 27}) EXPECT_FALSE(ReadKeyDown(ctx, key)) << key;
  EXPECT_EQ(ctx.Part<PageFileState>().FileStepDone, 0);
  // Windows virtual key codes: 121 is F10 and 32 is the space bar, while 13 (Enter) and 27 (Esc)
  // above must not stop the read.
  for (int key : {121, 32}) {
    // Cleared for each key, so that the second one has to raise the flag by itself.
    ctx.Part<PageFileState>().FileStepDone = 0;
    EXPECT_TRUE(ReadKeyDown(ctx, key));
    EXPECT_EQ(ctx.Part<PageFileState>().FileStepDone, 1);
    EXPECT_EQ(ex().StopByUser, 1);
  }
}
