// Selective reads of the paged-memory line under fault schedules, on a virtual clock against
// the in-process simulated paged-memory corrector, page by page and in blocks.
#include <gtest/gtest.h>

#include "archives/paged/arc_area_tab.h"
#include "archives/paged/page528.h"
#include "paged_fault_run.h"

namespace {

using faultruns::PagedOutcome;

int AreaFirst(int code) { return archives::ArcAreaCell(archives::FindArcRow(code) + 1, archives::kAreaFirstPage); }

QByteArray Page(const PagedOutcome& run, int n) { return run.pageFile.mid(qsizetype(n) * archives::kPageSize, archives::kPageSize); }

TEST(PagedFaultRuns, TheFaultFreeReadsStoreTheSelectedSets) {
  const struct {
    const char* name;
    bool blocks, offered;
  } cases[] = {{"page by page", false, true}, {"in blocks", true, true}, {"no blocks offered", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PagedOutcome& sound = faultruns::PagedFaultFree(c.blocks, c.offered);
    ASSERT_TRUE(sound.success) << sound.state.toStdString();
    // Unanswered, the direct-access request ends with the no-response box; the read goes on.
    if (c.offered) {
      EXPECT_TRUE(sound.messages.isEmpty()) << sound.messages.join("; ").toStdString();
    }
    EXPECT_EQ(sound.blockReading, c.blocks && c.offered);
    EXPECT_EQ(sound.blocks > 0, sound.blockReading);
    ASSERT_EQ(sound.pageFile.size(), archives::kPageFileSize);
    for (int code : {2, 3, 9}) EXPECT_NE(Page(sound, AreaFirst(code)), archives::MakeNoInfoPage(quint16(AreaFirst(code)))) << code;
  }
}

// A block whose entry 3 is damaged, then one that stops after 5 entries, then silence for
// a page request: the read goes on page by page and stores every page.
TEST(PagedFaultRuns, DamagedShortAndSilentAnswersInOneRead) {
  int blocks = 0, pages = 0;
  faultruns::PagedRunSpec plan;
  plan.blocks = true;
  plan.schedule = [&](int, sim::PagedRequest kind, sim::PagedReplyFaults& f) {
    if (kind == sim::PagedRequest::Block) {
      if (++blocks == 1) f.damageAt = 3;
      if (blocks == 2) f.cutAfter = 5;
    }
    if (kind == sim::PagedRequest::Page && blocks >= 2 && ++pages == 1) f.silence = true;
  };
  const PagedOutcome& sound = faultruns::PagedFaultFree(true);
  plan.limitMs = faultruns::PagedBound(sound);
  const PagedOutcome run = faultruns::RunPagedRead(plan);
  EXPECT_TRUE(run.success) << run.state.toStdString();
  EXPECT_GE(blocks, 2);
  EXPECT_EQ(faultruns::JudgePaged(run, sound).toStdString(), "");
}


class PagedSeeds : public ::testing::TestWithParam<quint32> {};

// Every read ends within the bound, stores no page the device did not send, and a finished
// read stores every page of the fault-free read. TAVO_FAULT_SEED=n runs that one seed alone.
TEST_P(PagedSeeds, EverySeededScheduleKeepsTheRules) {
  const QStringList failures = faultruns::SeedFailures(GetParam(), 50, faultruns::PagedSeed);
  EXPECT_TRUE(failures.isEmpty()) << failures.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shards, PagedSeeds, ::testing::Values(0u, 50u, 100u, 150u));

}  // namespace
