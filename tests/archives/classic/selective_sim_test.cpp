#include "archive_fixture.h"

#include "archives/classic/selec_rd.h"
#include "archives/classic/selective_read.h"
#include "archives/classic/selective_run.h"
#include "sim/demo_corrector.h"

namespace {

// A selective read against the simulated corrector, started as the person does: the
// version check, the selective-reading window's "ДА" with a day count, then "ДА " in the
// reading window.
class SelectiveSim : public ArchiveFixture {
 protected:
  void SetUp() override {
    ArchiveFixture::SetUp();
    archives::RegisterSelectiveReading(ctx);
    dev.paramArea[1 * 4 + 2] = 9;  // contract hour 09:00
    ctx.SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2026, 12, 21), QTime(13, 30))));
    h.LogTxRS = [this](const QByteArray&) { requests << Request{L.ReqKind, L.ReqCmdRS, L.ReqArgRS}; };
  }
  struct Request {
    int kind, cmd, arg;
  };
  QList<int> Args(int kind, int cmd) const {
    QList<int> out;
    for (const Request& r : requests)
      if (r.kind == kind) {
        EXPECT_EQ(r.cmd, cmd) << "kind " << kind;
        out << r.arg;
      }
    return out;
  }
  bool ReadSelective(int days) {
    archives::StartRdCor(ctx, 1);
    if (!WaitFor([this] { return home.ui().opened.contains("TSelecRd:0"); })) return false;
    archives::SelecRdTimer1Timer(ctx);
    archives::SelecRdSpinEdit1Change(ctx, QString::number(days));
    archives::SelecRdBitBtn2Click(ctx);
    if (!A.rdWr.open || !L.SelRdRun) return false;
    archives::RdWrYes(ctx);
    return WaitFor([this] { return !A.rdWr.open; });
  }
  QList<Request> requests;
};

QList<int> Range(int first, int last) {
  QList<int> out;
  for (int b = first; b <= last; ++b) out << b;
  return out;
}

TEST_F(SelectiveSim, ReadsExactlyThePlannedBlocksOfBothRings) {
  sim::SetArcPointers(dev.paramArea, {0, 5, 17, 0, 4, 2, 3, 0});
  ASSERT_TRUE(ReadSelective(3));

  // Three days from 18.12 09:00 to 21.12 13:30 are 78 hours: ten blocks before the one the
  // hourly pointer 17 is in, wrapped to the end of the ring, and that block.
  EXPECT_EQ(Args(3, 0x20), Range(248, 255) + QList<int>({52, 53, 54}));
  // Daily pointer 2 and three days: the block before the first, wrapped, and the first.
  EXPECT_EQ(Args(4, 0x21), QList<int>({223, 192}));
  // Then the monthly, alarm and interventions archives whole, from their first blocks, each
  // up to its end (reading to the empty row is on again by then).
  const QList<int> monthly = Args(5, 0x21), alarm = Args(6, 0x20), interv = Args(7, 0x21);
  EXPECT_EQ(monthly, Range(224, 224 + monthly.size() - 1));
  EXPECT_EQ(alarm, Range(0, alarm.size() - 1));
  EXPECT_EQ(interv, Range(128, 128 + interv.size() - 1));
  EXPECT_FALSE(monthly.isEmpty() || alarm.isEmpty() || interv.isEmpty());
  // Nothing else: the version check, the parameters and these kinds, in this order.
  QList<int> order;
  for (const Request& r : requests)
    if (order.isEmpty() || order.back() != r.kind) order << r.kind;
  EXPECT_EQ(order, QList<int>({12, 1, 3, 4, 5, 6, 7}));
  EXPECT_FALSE(L.SelRdRun);
  EXPECT_TRUE(A.rdWr.CheckBox1) << "reading to the empty row is on again";

  // Rows are numbered by their place in the archive memory; the eight empty blocks at the
  // end of the ring give rows 1..64 (without values to show, they stay blank).
  const shell::GridModel& hourly = rec.Grid("StringGrid6");
  EXPECT_EQ(hourly.Cell(0, 65), "00000");
  EXPECT_FALSE(hourly.Cell(1, 65).isEmpty()) << "block 52 holds the first hourly record";
  EXPECT_EQ(hourly.Cell(0, 88), "00023");
  EXPECT_EQ(hourly.RowCount(), 88 + 2);
  const shell::GridModel& daily = rec.Grid("StringGrid1");
  EXPECT_EQ(daily.Cell(0, 5), "00000");
  EXPECT_FALSE(daily.Cell(1, 5).isEmpty());
}

TEST_F(SelectiveSim, OneDayOnTheDemoPointers) {
  ASSERT_TRUE(ReadSelective(1));
  // 20.12 09:00 to 21.12 13:30: 30 hours; hourly pointer 30 -> blocks 52..55; daily pointer
  // 10 and one day -> block 194 alone.
  EXPECT_EQ(Args(3, 0x20), Range(52, 55));
  EXPECT_EQ(Args(4, 0x21), QList<int>({194}));
  EXPECT_EQ(A.SelBlocksDone, 0);
}

}  // namespace
