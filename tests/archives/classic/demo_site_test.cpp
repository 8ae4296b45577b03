#include "archive_fixture.h"

#include <QtEndian>

#include <bit>

#include "archives/classic/selec_rd.h"
#include "archives/classic/selective_read.h"
#include "archives/classic/selective_run.h"
#include "shell/clock.h"
#include "sim/demo_site_classic.h"

namespace {

// The demo metering point of tavo-sim --demo-data, read as a person reads it, on
// 21.12.2026 at 13:30 by the computer's clock.
class DemoSite : public ArchiveFixture {
 protected:
  const QDateTime now{QDate(2026, 12, 21), QTime(13, 30)};
  void SetUp() override {
    ArchiveFixture::SetUp();
    archives::RegisterSelectiveReading(ctx);
    sim::LoadDemoSite(dev, now);
    dev.beforeAnswer = nullptr;  // the clock stays at `now`; ClockRunsWithTheComputers lets it run
    ctx.SetClock(std::make_unique<shell::FixedClock>(now));
  }
  // Rows of a grid from row 1 that hold a date.
  QStringList Column(const char* grid, int col) const {
    QStringList out;
    const auto& g = rec.Grid(grid);
    for (int r = 1; r < g.RowCount(); ++r)
      if (!g.Cell(1, r).isEmpty()) out << g.Cell(col, r);
    return out;
  }
};

TEST_F(DemoSite, ParametersOfANaturalGasMeteringPoint) {
  ASSERT_TRUE(ReadThroughWindow(2));
  EXPECT_EQ(rec.Text("LabeledEdit1"), "0.6804");  // density
  EXPECT_EQ(rec.Text("LabeledEdit25"), "20");      // standard temperature
  EXPECT_EQ(rec.Text("LabeledEdit24"), "1.03320"); // standard pressure
  EXPECT_EQ(rec.Text("MaskEdit3"), "09:00");       // contract hour
  EXPECT_EQ(rec.Text("StaticText1"), "004321");
}

TEST_F(DemoSite, ArchivesEndNowWithRecordsAtTheStartOfTheirGasDayOrMonth) {
  ASSERT_TRUE(ReadThroughWindow(0));
  const QStringList hourDates = Column("StringGrid6", 1), hourTimes = Column("StringGrid6", 2);
  ASSERT_EQ(hourDates.size(), 42 * 24);
  EXPECT_EQ(hourDates.last() + " " + hourTimes.last(), "21.12.2026 13:00");
  EXPECT_EQ(hourDates.first() + " " + hourTimes.first(), "09.11.2026 14:00");

  const QStringList dayDates = Column("StringGrid1", 1), dayTimes = Column("StringGrid1", 2);
  ASSERT_EQ(dayDates.size(), 100);
  EXPECT_EQ(dayDates.last(), "20.12.2026") << "the last whole gas day, dated the day it begins";
  EXPECT_EQ(dayTimes.count("09:00"), 100) << "every daily record at the contract hour";

  const QStringList monthDates = Column("StringGrid3", 1), monthTimes = Column("StringGrid3", 2);
  ASSERT_EQ(monthDates.size(), 24);
  EXPECT_EQ(monthDates.first(), "01.12.2024");
  EXPECT_EQ(monthDates.last(), "01.11.2026") << "the last whole accounting month";
  EXPECT_EQ(monthTimes.count("09:00"), 24);

  // Volumes and conditions a metering point shows: some cubic metres an hour at about
  // 1.25 kgf/cm2 and 5..11 degC, the standard volume about a quarter above the working one.
  const auto& hour = rec.Grid("StringGrid6");
  const double vWork = hour.Cell(3, 1).toDouble(), vStd = hour.Cell(4, 1).toDouble();
  EXPECT_GT(vWork, 1.0);
  EXPECT_LT(vWork, 40.0);
  EXPECT_NEAR(vStd / vWork, 1.26, 0.04);
  EXPECT_NEAR(hour.Cell(7, 1).toDouble(), 1.25, 0.02);
  EXPECT_NEAR(hour.Cell(8, 1).toDouble(), 8.0, 3.1);
  EXPECT_FALSE(Column("StringGrid4", 1).isEmpty()) << "alarms";
  EXPECT_FALSE(Column("StringGrid2", 1).isEmpty()) << "interventions";
}

// Daily and monthly records carry the parameters in force (service column, bytes 35..50):
// density, CO2 and N2 as floats in memory order, then the contract hour, the contract day and
// the compressibility method, as the parameters window shows them.
TEST_F(DemoSite, DailyAndMonthlyRecordsCarryTheParametersInForce) {
  ASSERT_TRUE(ReadThroughWindow(0));
  for (const char* grid : {"StringGrid1", "StringGrid3"}) {
    const QStringList service = Column(grid, 13);
    ASSERT_FALSE(service.isEmpty()) << grid;
    for (const QString& cell : {service.first(), service.last()}) {
      const QByteArray b = QByteArray::fromHex(cell.toLatin1());
      ASSERT_EQ(b.size(), 16) << grid << " " << cell.toStdString();
      const auto floatAt = [&b](int at) { return std::bit_cast<float>(qFromLittleEndian<quint32>(b.constData() + at)); };
      EXPECT_FLOAT_EQ(floatAt(0), 0.6804f) << grid;
      EXPECT_FLOAT_EQ(floatAt(4), 0.08f) << grid;
      EXPECT_FLOAT_EQ(floatAt(8), 0.92f) << grid;
      EXPECT_EQ(int(b[12]), 9) << grid;  // contract hour
      EXPECT_EQ(int(b[13]), 1) << grid;  // contract day
      EXPECT_EQ(int(b[14]), 1) << grid;  // NX-19
    }
  }
}

TEST_F(DemoSite, SelectiveReadOfRecentDaysFindsTheirRecords) {
  archives::StartRdCor(ctx, 1);
  ASSERT_TRUE(WaitFor([this] { return home.ui().opened.contains("TSelecRd:0"); }));
  archives::SelecRdTimer1Timer(ctx);
  archives::SelecRdSpinEdit1Change(ctx, "2");
  archives::SelecRdBitBtn2Click(ctx);
  archives::RdWrYes(ctx);
  ASSERT_TRUE(WaitFor([this] { return !A.rdWr.open; }));
  const QStringList hours = Column("StringGrid6", 1), days = Column("StringGrid1", 1);
  EXPECT_TRUE(hours.contains("19.12.2026") && hours.contains("21.12.2026")) << hours.join(' ').toStdString();
  EXPECT_TRUE(days.contains("19.12.2026") && days.contains("20.12.2026")) << days.join(' ').toStdString();
}

TEST_F(DemoSite, ClockRunsWithTheComputers) {
  sim::LoadDemoSite(dev, QDateTime::currentDateTime().addDays(-3));  // served since three days
  ASSERT_TRUE(ReadThroughWindow(9));
  EXPECT_EQ(rec.Text("MaskEdit1"), QDate::currentDate().toString("dd.MM.yyyy"));
}

}  // namespace
