#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "cor_par_file.h"
#include "database/param_file.h"
#include "dbreports/bodies/alarm_body.h"
#include "dbreports/statistics/alarm_stat_report.h"
#include "polling/group_lists.h"
#include "reports/alarm_lines.h"
#include "reports/bd_report_hooks.h"
#include "reports/wait_pr_record.h"

namespace {

using namespace dbreportstest;
namespace mesk = database::mesk;

const QString kStart = QStringLiteral(
    u"|01.03.2024|14:30| НАЧАЛО : Откл.датчика давления(работа по Pconst)|1.5        |1.7        |00:00      |");

// The alarm statistics over alarm tables the program made (SQLite files through Qt SQL): a day
// report of 01.03.2024 in Russian, the corrector heading and the no-data line in recorders
// (their builders live elsewhere), each heading naming the corrector the report window shows.
class AlarmStat : public ::testing::Test {
 protected:
  AlarmStat() {
    db.ctx().shell.VolDecimals = 2;
    db.Report(R::RadioButton1, QStringLiteral("01.03.2024"), {}, false);
    auto& bd = db.ctx().Part<reports::BdReportHooks>();
    bd.PrCorHeadBD = [this] { reports::WrRepLine(db.ctx(), QStringLiteral("HEAD ") + db.rec().Text(R::DBText_IdCor)); };
    bd.PrNoDataLine = [this] { reports::WrRepLine(db.ctx(), QStringLiteral("NO DATA")); };
  }
  // A registered corrector with its parameter file and an alarm of item 1 from 14:30.
  void Corrector(const QString& ident, const QString& serial) {
    db.Registry(ident, {{mesk::kSerialNum, serial}, {mesk::kTypeMesk, QStringLiteral(u"ТАВО-1.01")}});
    WriteCorParFile(db.ctx(), ident, serial);
    db.Append(kind::Alarm, ident, {{7, QDate(2024, 3, 1)}, {8, QTime(10, 0)}, {9, "4000"}, {10, "0000"}, {13, At(1, 10)}});
    db.Append(kind::Alarm, ident,
              {{7, QDate(2024, 3, 1)}, {8, QTime(14, 30)}, {9, "0001"}, {10, "0000"}, {11, "1.5"}, {12, "1.7"},
               {13, QDateTime(QDate(2024, 3, 1), QTime(14, 30), Qt::UTC)}});
  }
  void Grid(const QStringList& idents) {
    shell::GridModel& g = db.ctx().Part<polling::ListGrCor>().StringGrid_ListCorr;
    g.SetRowCount(int(idents.size()) + 1);
    for (int i = 0; i < idents.size(); ++i) g.SetCell(1, i + 1, idents[i]);
  }
  // What the alarm table header and the alarm body write for the corrector of the parameter
  // file, shown in the report window.
  QStringList TableOf(const QString& ident) {
    db.ReportOn(ident);
    database::RdParFile(db.ctx(), ident);
    return db.Run([this] {
      reports::WrAlarmTabHead(db.ctx());
      dbreports::PrBdAlarmRep(db.ctx());
    });
  }

  BodiesDb db;
};

// The corrector's parameter file is read, then its heading, the alarm table header and the
// alarm table follow.
TEST_F(AlarmStat, OfTheReportWindowsCorrector) {
  Corrector(QStringLiteral("t000815"), QStringLiteral("000815"));
  const QStringList table = TableOf(QStringLiteral("t000815"));
  ASSERT_TRUE(table.contains(kStart)) << table.join(QLatin1Char('\n')).toStdString();
  db.cor().SetText(params::StaticText1, QStringLiteral("999999"));
  const QStringList lines = db.Run([this] { dbreports::PrCorAlarmStat(db.ctx()); });
  EXPECT_EQ(lines, QStringList{QStringLiteral("HEAD t000815")} + table);
  EXPECT_EQ(db.cor().Text(params::StaticText1), QStringLiteral("000815"));
}

// An alarm table that cannot run (the stop key) is followed by the no-data line.
TEST_F(AlarmStat, AStoppedAlarmTableGivesTheNoDataLine) {
  Corrector(QStringLiteral("t000815"), QStringLiteral("000815"));
  db.ctx().Part<reports::ReportState>().RepStopFlag = 1;
  QStringList golden{QStringLiteral("HEAD t000815")};
  golden << db.Run([this] { reports::WrAlarmTabHead(db.ctx()); }) << QStringLiteral("NO DATA");
  EXPECT_EQ(db.Run([this] { dbreports::PrCorAlarmStat(db.ctx()); }), golden);
}

// Each registered corrector of the group grid in turn, shown in the report window; a row with
// no identifier or an unregistered one is passed over; the gauge steps once per grid row.
TEST_F(AlarmStat, OfEveryRegisteredCorrectorOfTheGroup) {
  Corrector(QStringLiteral("t000815"), QStringLiteral("000815"));
  Corrector(QStringLiteral("t000817"), QStringLiteral("000817"));
  Grid({QStringLiteral("t000815"), QString(), QStringLiteral("t000816"), QStringLiteral("t000817")});
  auto& wait = db.ctx().Part<reports::WaitPrRecord>();
  wait.GaugeMax = 4;
  const QStringList first = TableOf(QStringLiteral("t000815"));
  const QStringList second = TableOf(QStringLiteral("t000817"));
  db.ReportOn(QString());
  const QStringList lines = db.Run([this] { dbreports::PrGrAlarmStat(db.ctx()); });
  EXPECT_EQ(lines, QStringList{QStringLiteral("HEAD t000815")} + first + QStringList{QStringLiteral("HEAD t000817")} + second);
  EXPECT_EQ(db.rec().Text(R::DBText_IdCor), QStringLiteral("t000817"));
  EXPECT_EQ(db.rec().Text(R::DBText_SerNum), QStringLiteral("000817"));
  EXPECT_EQ(wait.Value(reports::WaitPrRecord::Gauge_StepPrn), 4);
}

// A grid of its title row alone writes nothing; neither does a run already stopped.
TEST_F(AlarmStat, ATitleOnlyGridOrAStoppedRunWritesNothing) {
  Corrector(QStringLiteral("t000815"), QStringLiteral("000815"));
  Grid({});
  EXPECT_TRUE(db.Run([this] { dbreports::PrGrAlarmStat(db.ctx()); }).isEmpty());
  Grid({QStringLiteral("t000815")});
  db.ctx().Part<reports::ReportState>().RepStopFlag = 1;
  EXPECT_TRUE(db.Run([this] { dbreports::PrGrAlarmStat(db.ctx()); }).isEmpty());
  EXPECT_EQ(db.ctx().Part<reports::WaitPrRecord>().Value(reports::WaitPrRecord::Gauge_StepPrn), 0);
}

}  // namespace
