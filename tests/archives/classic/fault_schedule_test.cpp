// Read-all runs of the classic line under fault schedules, on a virtual clock against the
// in-process simulated corrector; message boxes are answered late with the event loop running.
#include <gtest/gtest.h>

#include "classic_fault_run.h"
#include "classic_schedule.h"

namespace {

using faultruns::ClassicOutcome;
using faultruns::ClassicRunSpec;

const QString kAlarmWarning = QStringLiteral(u"Внимание!!! Пришло сообщение о аварии корректора");

// The first row where two grids differ, as text; empty when they are the same.
std::string FirstDifference(const QList<QStringList>& got, const QList<QStringList>& want) {
  for (int r = 0; r < std::max(got.size(), want.size()); ++r) {
    const QStringList a = got.value(r), b = want.value(r);
    if (a != b)
      return QStringLiteral("row %1: [%2] instead of [%3]").arg(r + 1).arg(a.join(u'|'), b.join(u'|')).toStdString();
  }
  return {};
}

TEST(ClassicFaultRuns, TheFaultFreeRunReadsTheDefaultKinds) {
  const ClassicOutcome& sound = faultruns::ClassicFaultFree();
  ASSERT_TRUE(sound.success) << sound.state.toStdString();
  EXPECT_TRUE(sound.messages.isEmpty());
  EXPECT_EQ(sound.grids["StringGrid6"].size(), 36);  // 30 records up to the third empty one, and the empty row
  EXPECT_EQ(sound.grids["StringGrid6"][0].mid(0, 3), QStringList({"00000", "01.11.2024", "00:00"}));
  EXPECT_EQ(sound.grids["StringGrid2"][2][5], QStringLiteral(u"кгс/см2"));
  for (const QStringList& row : sound.grids["StringGrid5"]) EXPECT_EQ(row.join(QString()), QString());  // not ticked
}

// The combination of one block's faults a user met (OneBlockCombination), with the alarm
// box open while the answer's chunks come.
TEST(ClassicFaultRuns, ReadAllEndsUnderTheCombinedFaultsOfOneBlock) {
  faultruns::OneBlockCombination combination;
  ClassicRunSpec plan;
  plan.schedule = [&combination](int r, quint8 cmd, quint8 arg, sim::ReplyFaults& f) { combination(r, cmd, arg, f); };
  plan.answerMs = [] { return 2000; };
  const ClassicOutcome& sound = faultruns::ClassicFaultFree();
  plan.limitMs = faultruns::ClassicBound(sound);
  const ClassicOutcome run = faultruns::RunClassicReadAll(plan);

  EXPECT_TRUE(run.success) << run.state.toStdString();
  EXPECT_EQ(combination.Deliveries(), 4);
  EXPECT_EQ(run.messages, QStringList{kAlarmWarning});
  EXPECT_EQ(FirstDifference(run.grids["StringGrid6"], sound.grids["StringGrid6"]), "");
  EXPECT_EQ(faultruns::JudgeClassic(run, sound).toStdString(), "");
}

class ClassicSeeds : public ::testing::TestWithParam<quint32> {};

// Every run ends within the bound, no grid row holds a value the device did not send, and a
// run that reports success holds every row of the fault-free run.
TEST_P(ClassicSeeds, EverySeededScheduleKeepsTheRules) {
  const QStringList failures = faultruns::SeedFailures(GetParam(), 75, faultruns::ClassicSeed);
  EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shards, ClassicSeeds, ::testing::Values(0u, 75u, 150u, 225u));

}  // namespace
