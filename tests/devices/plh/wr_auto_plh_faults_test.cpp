#include <QRandomGenerator>

#include "plh_chain_fixture.h"

namespace {

using R = devices::WrPpRecord;

// The write chain under seeded schedules of several Modbus faults at once (silence, a wrong
// CRC, an exception, split answers; the page reads are left whole): every run ends, either
// with the whole set written and listed or with lWinError and a message, and the device
// holds nothing of a field the chain did not write.
class PlhChainFaults : public PlhChainFixture, public ::testing::WithParamInterface<int> {
 protected:
  void Spoil(sim::PagedRequest kind, sim::PagedReplyFaults& f) {
    if (kind != sim::PagedRequest::Modbus) return;
    const auto chance = [this](int percent) { return int(rng.bounded(100)) < percent; };
    f.silence = chance(8);
    f.badCrc = chance(8);
    if (chance(30)) f.split = {int(rng.bounded(1, 6)), int(rng.bounded(1, 12))};
    if (chance(4)) sim.dev.faults.exception = 0x04;
  }
  QRandomGenerator rng;
};

TEST_P(PlhChainFaults, EveryRunEndsAndTheDeviceHoldsOnlyWhatWasWritten) {
  rng.seed(quint32(GetParam()));
  sim.dev.faults.schedule = [this](int, sim::PagedRequest kind, sim::PagedReplyFaults& f) { Spoil(kind, f); };
  Run(20000);
  ASSERT_FALSE(open) << "seed " << GetParam() << ": the run does not end";
  const bool whole = writes == QList<int>{53} + kPlhFieldIds;
  if (listsShown == 1) {
    EXPECT_TRUE(whole) << "seed " << GetParam();
    EXPECT_FALSE(rec.Visible(R::lWinError));
  } else {
    EXPECT_TRUE(rec.Visible(R::lWinError) || !messages().isEmpty()) << "seed " << GetParam() << ": an end without a word";
  }
  for (int id : kPlhFieldIds) {
    if (writes.contains(id)) continue;
    EXPECT_EQ(Stored(id), QByteArray(Stored(id).size(), '\0')) << "seed " << GetParam() << ", id " << id;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlhChainFaults, ::testing::Range(1, 25));

}  // namespace
