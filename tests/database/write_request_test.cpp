#include <gtest/gtest.h>

#include "database/write_hooks.h"
#include "database/write_request.h"
#include "shell/dates.h"
#include "shell/delay_ms.h"
#include "shell/settings_record.h"
#include "write_fixture.h"

namespace {

namespace kind = database::kind;
using dbtest::HourRow;

QList<QStringList> Hours(int count) {
  QList<QStringList> rows;
  for (int i = 0; i < count; ++i) rows << HourRow(i + 1, i % 24);
  return rows;
}

// Write hooks that note their calls in order.
struct Trace {
  explicit Trace(dbtest::WriteHome& home) {
    auto& h = home.ctx().Part<database::WriteHooks>();
    h.WrParFile = [this, &home](const QString& id) {
      calls << "par";
      home.Write("Param\\p_" + id + ".000", "x");
    };
    h.OpenQuesCsv = [this](QChar k, const QString&) { calls << QStringLiteral("csv:") + k; };
    h.WrBookQRec = [this](const QString&) { calls << "book"; };
    h.CalcLastStoredDT = [this] { return lastStored; };
  }
  QStringList calls;
  QDateTime lastStored;
};

TEST(WriteRequest, ParameterFileModesBySource) {
  struct Case {
    int src;
    bool fileBefore;
    bool olderAfter;  // the latest stored record became older during the write
    QStringList calls;
  };
  const QList<Case> cases = {
      {7, false, false, {"par", "csv:h", "book"}},  // no file: before the archives, not after
      {7, true, false, {"csv:h", "par", "book"}},   // a file: after them
      {7, true, true, {"csv:h", "book"}},           // unless the latest stored record is later
      {5, true, false, {"par", "csv:h", "book"}},   // a cable read: at once
      {6, false, false, {"csv:h", "book"}},         // a pack file: none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "source " << c.src << " file " << c.fileBefore << " older " << c.olderAfter);
    dbtest::WriteHome home;
    Trace trace(home);
    if (c.fileBefore) home.Write("Param\\p_" + home.Id() + ".000", "old");
    int reads = 0;
    home.ctx().Part<database::WriteHooks>().RdLastRecsBD = [&](const QString&) {
      ++reads;
      trace.lastStored = shell::ProgDateTime(QDate(2024, 3, 5), QTime(c.olderAfter && reads > 1 ? 1 : 9, 0));
    };
    home.ws().DataSrcKind = quint8(c.src);
    home.SetGrid("StringGrid6", Hours(3));
    database::RunWaitWrBD(home.ctx());
    EXPECT_EQ(trace.calls, c.calls);
  }
}

// The write ends on a stop and on a table error, and DbWritePending is cleared on every path.
TEST(WriteRequest, StopDuringTheDailyStepKeepsTheHourlyRowsOnly) {
  dbtest::WriteHome home;
  Trace trace(home);
  auto& h = home.ctx().Part<database::WriteHooks>();
  h.CloseQuesCsv = [&] { home.ws().WrStopFlag = 1; };  // the hourly writer has just ended
  home.SetGrid("StringGrid6", Hours(5));
  home.SetGrid("StringGrid1", {{"1", "04.03.2024", "10:00", "1", "2", "3", "4"}});
  home.ws().DbWritePending = 1;
  database::WaitWrStart(home.ctx());
  database::WaitWrClosed(home.ctx());
  EXPECT_EQ(home.Stored(kind::nHour).size(), 5);
  EXPECT_TRUE(home.Stored(kind::nDay).isEmpty());
  EXPECT_FALSE(trace.calls.contains("book"));
  EXPECT_EQ(home.ws().DbWritePending, 0);
}

TEST(WriteRequest, ATableErrorShowsItsMessageRollsBackAndEndsTheRun) {
  dbtest::WriteHome home;
  Trace trace(home);
  home.SetGrid("StringGrid6", Hours(4));
  home.SetGrid("StringGrid1", {{"1", "04.03.2024", "10:00", "1", "2", "3", "4"}});
  // A daily table file that holds no database.
  home.Write(database::TableRelPath(*database::FindKind(kind::nDay), home.Id()), QByteArray(4096, 'x'));
  home.ws().DbWritePending = 1;
  database::RunWaitWrBD(home.ctx());
  EXPECT_EQ(home.Stored(kind::nHour).size(), 4);
  EXPECT_FALSE(home.ui().messages.isEmpty());
  EXPECT_FALSE(trace.calls.contains("book"));
  EXPECT_EQ(home.ws().DbWritePending, 0);
}

TEST(WriteRequest, ANormalEndClearsThePendingWrite) {
  dbtest::WriteHome home;
  home.SetGrid("StringGrid6", Hours(2));
  home.ws().DbWritePending = 1;
  database::RunWaitWrBD(home.ctx());
  EXPECT_EQ(home.ws().DbWritePending, 0);
  EXPECT_EQ(home.Stored(kind::nHour).size(), 2);
}

TEST(WriteRequest, StartWrBD) {
  dbtest::WriteHome home;
  auto& poll = home.ctx().Part<polling::PollFlags>();
  int selected = 0;
  home.ctx().Part<database::WriteHooks>().SelCorBD = [&](const QString&) { return ++selected, false; };

  // A poll's request twice without a new read: the second does nothing.
  poll.TaskStartedFlag = 1;
  poll.GasDoneFlag = 1;
  poll.PollTaskFlags = "01100";
  database::StartWrBD(home.ctx(), 1);
  EXPECT_EQ(home.ws().DbWritePending, 1);
  EXPECT_EQ(home.ws().ArcFlagsRd, "01100000000");
  EXPECT_EQ(poll.GasDoneFlag, 1);  // kept for a modem poll
  shell::DelayMs(120);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(home.ui().opened, QStringList({"TfEdCorBD:0"}));  // unregistered: the configurator
  EXPECT_EQ(home.ws().DbWritePending, 0);
  database::StartWrBD(home.ctx(), 1);
  shell::DelayMs(120);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(home.ws().DbWritePending, 0);

  // Synchronisation mode: nothing.
  home.ctx().Part<shell::SettingsRecord>().SetChecked(QStringLiteral("CheckBox_SynchBD"), true);
  database::StartWrBD(home.ctx(), 5);
  shell::DelayMs(120);
  EXPECT_EQ(selected, 1);
  home.ctx().Part<shell::SettingsRecord>().SetChecked(QStringLiteral("CheckBox_SynchBD"), false);

  // A registered corrector: its last records read, then the write window.
  home.ctx().Part<database::WriteHooks>().SelCorBD = [&](const QString&) { return ++selected, true; };
  int lastReads = 0;
  home.ctx().Part<database::WriteHooks>().RdLastRecsBD = [&](const QString&) { ++lastReads; };
  poll.GasDoneFlag = 1;
  database::StartWrBD(home.ctx(), 5);
  EXPECT_EQ(poll.GasDoneFlag, 0);
  EXPECT_EQ(home.ws().DataSrcKind, 5);
  shell::DelayMs(200);
  EXPECT_EQ(lastReads, 1);
  EXPECT_EQ(home.ui().opened.last(), "TWaitWr_BD:0");
}

}  // namespace
