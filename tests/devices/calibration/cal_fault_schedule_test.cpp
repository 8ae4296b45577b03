#include <QRandomGenerator>

#include "cal_fixture.h"
#include "devices/calibration/cal_grids.h"

using namespace devices;

namespace {

// The JLR read under seeded schedules of the simulator's faults, several at once: every run
// ends, and an entry is either left as it was or holds what the device has.
class CalFaultSchedule : public caltest::ClassicCal {};

TEST_F(CalFaultSchedule, JlrReadEndsAndStoresOnlyWhatTheDeviceSent) {
  for (int p = 208; p <= 235; ++p) Coef(p, 1.0f + p / 1000.0f);
  ctx.shell.RepeatRS = 3;
  int finished = 0;
  for (quint32 seed = 1; seed <= 12; ++seed) {
    QRandomGenerator rng(seed);
    dev.faults.schedule = [&rng](int, quint8, quint8, sim::ReplyFaults& f) {
      const int roll = int(rng.bounded(10));
      f.noReply = f.noReply || roll == 0;
      f.badChecksum = f.badChecksum || roll == 1;
      f.extraByte = f.extraByte || roll == 2;
      if (roll == 3) f.split = {1, 2};
    };
    ps.CoefTabJLR = {};
    classic.StartJlrRead();
    ASSERT_TRUE(RunUntil([this] { return !st.JLRExchOn; })) << seed;
    for (int i = 0; i < 28; ++i) {
      const QByteArray& e = ps.CoefTabJLR[size_t(i)];
      EXPECT_TRUE(e.isEmpty() || e == dev.paramArea.mid((208 + i) * 4, 4)) << seed << " " << i;
    }
    const QString status = jlr.Text(JlrRecord::Label_Inf1);
    EXPECT_TRUE(status == "ЧТЕНИЕ НОРМА" || status.endsWith(" - ОШИБКА!!!")) << seed << status.toStdString();
    EXPECT_FALSE(classic.Timer_RdJlr.IsActive());
    finished += status == "ЧТЕНИЕ НОРМА";
  }
  EXPECT_GT(finished, 0);
  EXPECT_LT(finished, 12);  // the faults spoilt some runs
}

}  // namespace
