#include <gtest/gtest.h>

#include "archives/paged/page_file.h"
#include "archives/paged/page_loaders.h"
#include "params/correct_record.h"
#include "params/param_state.h"
#include "sim/archive_images.h"
#include "sim/demo_site_paged.h"
#include "sim/paged_corrector.h"
#include "support/temp_home.h"

namespace {

// The paged-memory demo of tavo-sim --paged --demo-data, its memory decoded as the page
// file of a read: hourly records up to now, daily and monthly records of the whole gas days
// and accounting months, each stamped at the contract hour it begins at.
TEST(DemoSitePaged, ArchivesEndNowAtTheContractHour) {
  sim::PagedCorrector dev;
  sim::IdentSpec id;
  id.serN = 4711;
  dev.SetIdent(id);
  sim::LoadDemoSitePaged(dev, QDateTime(QDate(2026, 12, 21), QTime(13, 30)));
  testsupport::TempHome home;
  const QString file = home.Path("EEx_NewC\\pb_004711.prb");
  ASSERT_TRUE(sim::WritePageFileImage(dev, file));
  ASSERT_TRUE(archives::OpenPageFile(home.ctx(), file));
  archives::LoadArchivesLoop(home.ctx());
  archives::ClosePageFile(home.ctx());
  const auto& rec = home.ctx().Part<params::CorrectRecord>();
  // The newest dated row of a grid, after checking how many rows carry a date.
  const auto last = [&](const char* grid, int rows) {
    const auto& g = rec.Grid(grid);
    QString newest;
    int dated = 0;
    for (int r = 1; r < g.RowCount(); ++r) {
      if (g.Cell(1, r).trimmed().isEmpty()) continue;
      ++dated;
      newest = g.Cell(1, r) + " " + g.Cell(2, r);
    }
    EXPECT_EQ(dated, rows) << grid;
    return newest;
  };
  EXPECT_EQ(last("StringGrid6", 42 * 24), "21.12.2026 13:00");
  EXPECT_EQ(last("StringGrid1", 100), "20.12.2026 09:00");  // the last whole gas day, as it begins
  EXPECT_EQ(last("StringGrid3", 24), "01.11.2026 09:00");  // the last whole accounting month
  const auto& hour = rec.Grid("StringGrid6");
  EXPECT_GT(hour.Cell(3, 1).toDouble(), 1.0);
  EXPECT_NEAR(hour.Cell(7, 1).toDouble(), 1.25, 0.02);
  // Every volume is a count of thousandths: the standard volume is the working volume times
  // the correction factor (over a day or a month, its mean), in the hourly, daily and monthly
  // records alike.
  for (const char* grid : {"StringGrid6", "StringGrid1", "StringGrid3"}) {
    const auto& g = rec.Grid(grid);
    const double vWork = g.Cell(3, 1).toDouble(), vStd = g.Cell(4, 1).toDouble(), kCorr = g.Cell(10, 1).toDouble();
    EXPECT_NEAR(vStd, vWork * kCorr, 0.02 + 0.01 * vStd) << grid;
  }
  // The settings of the parameter reply: the gas in force, the compressibility factor, the
  // standard conditions, the contract hour and day, as the parameters window and the reports
  // take them.
  const auto& ps = home.ctx().Part<params::ParamState>();
  const std::pair<int, double> inForce[] = {{51, 0.6804}, {52, 0.08}, {53, 0.92},
                                            {56, 0.9975}, {54, 20.0}, {55, 1.0332}};
  for (const auto& [slot, value] : inForce) EXPECT_NEAR(ps.SlotText(slot).toDouble(), value, 1e-6) << slot;
  EXPECT_EQ(ps.SlotByte(1, 3), 9) << "contract hour";
  EXPECT_EQ(ps.SlotByte(1, 4), 1) << "contract day";
}

}  // namespace
