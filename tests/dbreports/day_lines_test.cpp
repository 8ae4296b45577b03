#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "database/table_set.h"
#include "dbreports/bodies/day_lines_body.h"
#include "params/model_profile.h"

namespace {

using namespace dbreportstest;

QString Total(const QString& body, const char* flags = "|-|-|") {
  return QStringLiteral("| Итого :").leftJustified(11) + body + flags;
}

class DayLines : public ::testing::Test {
 protected:
  QStringList Month(bool byHours = true) {
    db.Report(R::RadioButton2, "05.03.2024", {}, byHours);
    return db.Run([this] { dbreports::PrBdMonthRep(db.ctx()); });
  }
  QStringList Period(R::Id button, const QString& from, const QString& to) {
    db.Report(button, from, to, false);
    return db.Run([this] { dbreports::PrBdPeriodRep(db.ctx()); });
  }
  void HeatEnergyOn() {
    db.ctx().Part<params::ModelProfile>().Set(2, true);
    db.rec().SetChecked(R::CheckBox_Es, true);
    db.ctx().Part<params::ParamState>().EnergyGJFlag = 0;
    db.ctx().shell.UnitIdx = 1;
  }
  // A daily row with volumes 9-12, pressure in МПа, temperature, meter and the total counter.
  void Daily(int day, const QStringList& vols, const QString& p, const QString& t, const QString& total) {
    db.DayRow(QDate(2024, 3, day), {{9, vols[0]}, {10, vols[1]}, {11, vols[2]}, {12, vols[3]}, {13, p}, {14, t},
                                    {17, "1234.5"}, {24, QStringLiteral(u"МПа")}, {27, total}});
  }
  BodiesDb db;
};

// Days without hours are left out: the table starts at day 6, the running total with it. The
// English report keeps the Russian totals label.
TEST_F(DayLines, TheMonthStartsAtItsFirstDayWithHoursAndRunsItsTotal) {
  db.ctx().Part<reports::PageSetupState>().LangRep = 3;
  db.HourRow(At(6, 10), {"1", "2", "0.5", "0.25"}, "0.5", QStringLiteral(u"МПа"), "10");
  db.HourRow(At(6, 11), {"1", "2", "0.5", "0.25"}, "0.7", QStringLiteral(u"МПа"), "20");
  db.HourRow(At(7, 12), {"3", "4", "0", "1"}, "0.6", QStringLiteral(u"МПа"), "30", "1", QStringLiteral(u"0И"));
  const QStringList lines = Month();
  // Under the daily table's head: the four volumes, the day's standard volume, the running total.
  QStringList golden = Framed(C("06.03.2024", 10) + C("2.00", 10) + C("4.00", 10) + C("1.00", 10) + C("0.50", 10) +
                              C("4.50", 11) + C("4.50", 11) + C("0.6000", 9) + C("15.00", 7) + "|-|-|");
  golden << Framed(C("07.03.2024", 10) + C("3.00", 10) + C("4.00", 10) + C("0.00", 10) + C("1.00", 10) + C("5.00", 11) +
                   C("9.50", 11) + C("0.6000", 9) + C("30.00", 7) + "|*|-|");
  golden << Framed(Total(C("5.00", 10) + C("8.00", 10) + C("1.00", 10) + C("1.50", 10) + C("9.50", 11) + C("   ---", 11) +
                         C("0.6000", 9) + C("22.50", 7), "|*|-|"));
  for (const QString& line : golden) EXPECT_EQ(line.size(), 102) << "as wide as the head";
  EXPECT_EQ(lines, golden);
  EXPECT_DOUBLE_EQ(db.st().RepVolStd, 8);
  db.ctx().Part<reports::PageSetupState>().LangRep = 1;
  EXPECT_EQ(Month().value(4).left(16), "| Того :   |5.00");
}

// 744 hourly volumes of 123.456, summed by day and then by month: single-precision sums
// would print 91851.30.
TEST_F(DayLines, AMonthOfHoursIsSummedWithoutLoss) {
  database::OpenTabKind(db.ctx(), database::kind::nHour, BodiesDb::kId);
  database::KindTables& k = db.ts().Of(database::kind::nHour);
  ASSERT_TRUE(k.T.Open());
  const QDateTime first = At(1, 10);
  for (int h = 0; h < 744; ++h) {
    const QDateTime t = first.addSecs(3600LL * h);
    k.T.Insert();
    for (int f = 2; f <= k.info.limit; ++f) k.T.SetValue(f, database::ArchivePlaceholder(db.ctx(), k.info, f));
    k.T.SetValue(2, BodiesDb::kId);
    for (auto [pos, v] : std::initializer_list<std::pair<int, QVariant>>{
             {7, t.date()}, {8, t.time()}, {9, "123.456"}, {18, t}, {22, QStringLiteral(u"МПа")}})
      k.T.SetValue(pos, v);
    ASSERT_TRUE(k.T.Post());
  }
  db.ts().CloseTabBD(database::kind::nHour);
  const QStringList lines = Month();
  ASSERT_EQ(lines.size(), 64);
  EXPECT_EQ(lines[0].mid(11, 11), C("2962.94", 10));
  EXPECT_EQ(lines[62].mid(11, 11), C("91851.26", 10));
  EXPECT_NEAR(db.st().RepVolWork, 91851.264, 1e-6);
}

// The period from the daily rows: heat energy stored in ГДж prints in Гкал in place of the
// running total, "---" without an energy row; the total counter text of the last row.
TEST_F(DayLines, APeriodFromTheDailyRowsWithHeatEnergy) {
  Daily(1, {"10", "9", "1", "0.5"}, "0.5", "5", "v12345.6");
  const QStringList plain = Period(R::RadioButton6, "01.03.2024", "02.03.2024");
  ASSERT_EQ(plain.size(), 4);
  EXPECT_EQ(plain[0], C("01.03.2024", 10) + C("10", 10) + C("9", 10) + C("1", 10) + C("0.5", 10) + C("9.50", 11) +
                          C("9.50", 11) + C("0.500", 9) + C("5", 7) + "|-|-|");
  EXPECT_EQ(plain[2], Total(C("10.00", 10) + C("9.00", 10) + C("1.00", 10) + C("0.50", 10) + C("9.50", 11) +
                            C("   ---", 11) + C("0.5000", 9) + C("5.00", 7)));
  EXPECT_EQ(db.st().VstdTotalText, "12345.6");
  EXPECT_EQ(db.st().VmeterText, "1234.5");

  HeatEnergyOn();
  db.Append(database::kind::Ed, BodiesDb::kId,
            {{7, QDate(2024, 3, 1)}, {9, QStringLiteral(u"ГДж")}, {10, "4.1868"}, {11, At(1, 10)}});
  Daily(2, {"20", "19", "0", "0"}, "0.7", "7", "--");
  const QStringList heat = Period(R::RadioButton6, "01.03.2024", "02.03.2024");
  ASSERT_EQ(heat.size(), 6);
  EXPECT_EQ(heat[0].mid(67, 12), C("1.00", 11));
  EXPECT_EQ(heat[2].mid(67, 12), C("---", 11));
  EXPECT_EQ(heat[4], Total(C("30.00", 10) + C("28.00", 10) + C("1.00", 10) + C("0.50", 10) + C("28.50", 11) +
                           C("1.0000", 11) + C("0.6000", 9) + C("6.00", 7)));
  EXPECT_NEAR(db.st().EnergySum, 1.0, 1e-6);
  EXPECT_EQ(db.st().VstdTotalText, "");
}

// A month takes its totals from the corrector's monthly record; without it only the label.
TEST_F(DayLines, AMonthTakesItsTotalsFromTheMonthlyRecord) {
  Daily(2, {"10", "9", "1", "0.5"}, "0.5", "5", "--");
  QStringList lines = Period(R::RadioButton2, "05.03.2024", {});
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[2], Total(QString()));
  db.Append(database::kind::nMon, BodiesDb::kId,
            {{7, QDate(2024, 3, 1)}, {9, "300"}, {10, "290"}, {11, "3"}, {12, "2"}, {13, "5.0"}, {14, "4.5"},
             {24, QStringLiteral(u"кгс/см2")}});
  lines = Period(R::RadioButton2, "05.03.2024", {});
  EXPECT_EQ(lines[2], Total(C("300.00", 10) + C("290.00", 10) + C("3.00", 10) + C("2.00", 10) + C("292.00", 11) +
                            C("   ---", 11) + C("0.490", 9) + C("4.5", 7)));
  EXPECT_DOUBLE_EQ(db.st().RepVolStdAlarm, 2);
}

// The stop key seen after the third day ends the day loop; the totals hold the days done.
class StopOnMessage : public shell::RecordingUiPort {
 public:
  explicit StopOnMessage(shell::AppContext& ctx) : ctx_(ctx) {}
  void Message(const QString& text, Icon icon) override {
    RecordingUiPort::Message(text, icon);
    ctx_.Part<reports::ReportState>().RepStopFlag = 1;
  }

 private:
  shell::AppContext& ctx_;
};

TEST_F(DayLines, TheStopFlagEndsTheDaysAndTheTotalsFollow) {
  for (int day = 1; day <= 5; ++day) Daily(day, {day == 3 ? "" : "1", "1", "0", "0"}, "0.5", "5", "--");
  db.ctx().SetUi(std::make_unique<StopOnMessage>(db.ctx()));
  const QStringList lines = Period(R::RadioButton6, "01.03.2024", "05.03.2024");
  ASSERT_EQ(lines.size(), 8);
  EXPECT_TRUE(lines[4].startsWith(C("03.03.2024", 10) + C("", 10))) << lines[4].toStdString();
  EXPECT_EQ(lines[6].left(11 + 22), Total(C("2.00", 10) + C("3.00", 10)).left(11 + 22));
}

}  // namespace
