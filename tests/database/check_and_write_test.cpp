#include <gtest/gtest.h>

#include "database/arc_writers.h"
#include "database/write_request.h"
#include "shell/dates.h"
#include "write_fixture.h"

namespace {

namespace kind = database::kind;

// An hourly grid row: number, date, time, then columns 3..11 from a base value.
QStringList HourRow(const QString& num, const QString& date, const QString& time, double base) {
  QStringList r{num, date, time};
  for (int c = 3; c <= 10; ++c) r << QString::number(base + c, 'f', 2);
  r << "0x0";
  return r;
}

QStringList Numbers(const QList<QVariantMap>& rows, const QString& field) {
  QStringList out;
  for (const QVariantMap& r : rows) out << r.value(field).toString();
  return out;
}

// SQLite through Qt SQL: what the check-and-write leaves in the hourly table file.
TEST(CheckAndWrite, HourlyFixtureWritesExactlyTheNewRowsInAscendingOrder) {
  dbtest::WriteHome home;
  // Stored before: numbers 1 and 70000.
  home.SetGrid("StringGrid6", {HourRow("1", "05.03.2024", "08:00", 100), HourRow("70000", "05.03.2024", "09:00", 200)});
  database::RunWaitWrBD(home.ctx());
  ASSERT_EQ(home.Stored(kind::nHour).size(), 2);
  home.log.lines.clear();

  QStringList withBlanks = HourRow("8", "05.03.2024", "13:00", 800);
  withBlanks[3] = "";   // empty: "0" and the red line
  withBlanks[5] = "-";  // sign only: "0" silently
  withBlanks[4] = "10.5";
  withBlanks[6] = "1.25";
  home.SetGrid("StringGrid6", {
                                  HourRow("5", "05.03.2024", "12:00", 500),
                                  HourRow("3", "05.03.2024", "10:00", 300),
                                  HourRow("4", "05.03.2024", "11:00", 400),
                                  HourRow("40", "05.03.2024", "11:00", 400),  // equal in columns 1-11
                                  HourRow("1", "05.03.2024", "08:00", 100),   // stored
                                  HourRow("70000", "05.03.2024", "09:00", 200),  // stored, above 65535
                                  HourRow("65537", "05.03.2024", "08:00", 650),  // the stored 1's hour anew
                                  HourRow("6", "31.12.1999", "23:00", 600),
                                  HourRow("7", "", "", 700),
                                  withBlanks,
                              });
  database::RunWaitWrBD(home.ctx());

  const QList<QVariantMap> rows = home.Stored(kind::nHour);
  auto F = [&](int n) { return home.Field(kind::nHour, n); };
  ASSERT_EQ(rows.size(), 6);
  EXPECT_EQ(Numbers(rows, F(6)), QStringList({"1", "70000", "3", "4", "5", "8"}));
  EXPECT_EQ(Numbers(rows, F(8)).mid(2), QStringList({"10:00:00", "11:00:00", "12:00:00", "13:00:00"}));
  EXPECT_EQ(rows[2].value(F(7)).toString(), "2024-03-05");
  EXPECT_EQ(rows[2].value(F(18)).toString(), "2024-03-05 10:00:00");
  const QVariantMap& blank = rows.last();
  EXPECT_EQ(blank.value(F(9)).toString(), "0");
  EXPECT_EQ(blank.value(F(11)).toString(), "0");
  EXPECT_EQ(blank.value(F(19)).toString(), "0.00");   // column 3 + column 5
  EXPECT_EQ(blank.value(F(20)).toString(), "11.75");  // column 4 + column 6
  EXPECT_EQ(rows[2].value(F(19)).toString(), "608.00");  // 303 + 305
  EXPECT_EQ(blank.value(F(2)).toString(), home.Id());
  EXPECT_EQ(blank.value(F(3)).toString(), "123456");
  EXPECT_EQ(blank.value(F(22)).toString(), QStringLiteral(u"МПа"));
  EXPECT_EQ(blank.value(F(23)).toString(), QStringLiteral(u"м.куб"));
  for (int f = 26; f <= 53; ++f) EXPECT_EQ(blank.value(F(f)).toString(), "0") << f;
  EXPECT_EQ(home.log.lines, QStringList({QStringLiteral(u"2:ОШИБКА ЗАПИСИ В БД!!!")}));
  EXPECT_EQ(home.ws().ArcFlagsWr.mid(1, 1), "1");
  EXPECT_EQ(home.ws().DbWritePending, 0);

  // The same read again stores nothing twice.
  home.log.lines.clear();
  database::RunWaitWrBD(home.ctx());
  EXPECT_EQ(home.Stored(kind::nHour).size(), 6);
  EXPECT_EQ(home.ws().ArcFlagsWr, "00000000000");
}

TEST(CheckAndWrite, FirstAndLastRecordsAreThoseChosenForWriting) {
  dbtest::WriteHome home;
  home.SetGrid("StringGrid6", {HourRow("9", "05.03.2024", "12:00", 1), HourRow("8", "05.03.2024", "11:00", 2)});
  home.SetGrid("StringGrid_Rez", {{"77", "05.03.2024", "10:00", "a", "b"}});
  database::RunWaitWrBD(home.ctx());
  const auto& fl = home.ws().FirstLastRec;
  EXPECT_EQ(fl.Num[0][0], 8);
  EXPECT_EQ(fl.Num[1][0], 9);
  EXPECT_EQ(fl.DT[1][0], shell::ProgDateTime(QDate(2024, 3, 5), QTime(12, 0)));
  EXPECT_EQ(fl.Num[0][7], 0);  // the special kind's number is always 0
  EXPECT_EQ(fl.DT[0][7], shell::ProgDateTime(QDate(2024, 3, 5), QTime(10, 0)));
  EXPECT_EQ(fl.Num[0][1], -1);  // nothing daily
  EXPECT_EQ(fl.DT[0][1], shell::ProgDateTime(QDate(2000, 1, 1)));
}

// A daily grid row: number, date, time, columns 3..24 as "c<n>".
QStringList DayRow(const QString& num, const QString& date) {
  QStringList r{num, date, "10:00"};
  for (int c = 3; c <= 24; ++c) r << QString::number(c * 10);
  return r;
}

TEST(CheckAndWrite, DailyFieldsByCorrectorTypeAndHeatEnergy) {
  struct Case {
    bool newer;
    bool heat;
  };
  for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "newer " << c.newer << " heat " << c.heat);
    dbtest::WriteHome home;
    home.ctx().Part<params::ModelProfile>().NewCorFlag = c.newer ? 1 : 0;
    home.ctx().Part<params::ModelProfile>().Set(2, c.heat);  // HeatEnergyFlag
    QStringList noEnergy = DayRow("2", "04.03.2024");
    noEnergy[14] = " ";
    home.SetGrid("StringGrid1", {DayRow("1", "03.03.2024"), noEnergy});
    database::RunWaitWrBD(home.ctx());
    const QList<QVariantMap> days = home.Stored(kind::nDay);
    ASSERT_EQ(days.size(), 2);
    auto F = [&](int n) { return home.Field(kind::nDay, n); };
    if (c.newer) {
      EXPECT_EQ(days[0].value(F(32)).toString(), "110");  // column 11, not 12
      EXPECT_EQ(days[0].value(F(28)).toString(), "160");
      EXPECT_EQ(days[0].value(F(27)).toString(), "0");
    } else {
      for (int f = 27; f <= 55; ++f) EXPECT_EQ(days[0].value(F(f)).toString(), "0") << f;
    }
    const QList<QVariantMap> energy = home.Stored(kind::Ed);
    if (c.heat) {
      ASSERT_EQ(energy.size(), 1);
      EXPECT_EQ(energy[0].value(home.Field(kind::Ed, 10)).toString(), "140");
      EXPECT_EQ(energy[0].value(home.Field(kind::Ed, 9)).toString(), QStringLiteral(u"Гкал"));
    } else {
      EXPECT_TRUE(energy.isEmpty());
      EXPECT_TRUE(home.Stored(kind::Em).isEmpty());
    }
  }
}

// An alarm grid row: number, date, time, columns 3..13 (5 and 7 the start and end).
QStringList AlarmRow(const QString& num, const QString& date, const QString& time, const QString& col9) {
  QStringList r{num, date, time};
  for (int c = 3; c <= 13; ++c) r << QString::number(c);
  r[5] = date + " " + time;
  r[7] = date + " 23:59";
  r[9] = col9;
  return r;
}

TEST(CheckAndWrite, NewerCorrectorWritesBothAlarmTablesAndLeavesTheOlderAlone) {
  dbtest::WriteHome home;
  home.ctx().Part<params::ModelProfile>().NewCorFlag = 1;
  home.SetGrid("StringGrid4", {AlarmRow("1", "05.03.2024", "09:30", "0:10"), AlarmRow("2", "31.12.1999", "09:00", "0:10")});
  home.SetGrid("strGr_AlHour",
               {AlarmRow("5", "05.03.2024", "10:15", "2:30"), AlarmRow("6", "05.03.2024", "11:15", "1:02:03:04")});
  database::RunWaitWrBD(home.ctx());
  const QList<QVariantMap> daily = home.Stored(kind::nAlarmD);
  const QList<QVariantMap> hourly = home.Stored(kind::nAlarmH);
  auto F = [&](int n) { return home.Field(kind::nAlarmD, n); };
  ASSERT_EQ(daily.size(), 1);  // 31.12.1999 is outside the accepted dates
  EXPECT_EQ(daily[0].value(F(15)).toString(), "09:30:00");  // the record's time
  EXPECT_EQ(daily[0].value(F(12)).toString(), "6");
  EXPECT_EQ(daily[0].value(F(11)).toString(), "2024-03-05 09:30:00");
  ASSERT_EQ(hourly.size(), 2);
  EXPECT_EQ(hourly[0].value(F(15)).toString(), "02:30:00");  // grid column 9
  // A duration of a day or more is no time of day: the field stays empty, the row is kept.
  EXPECT_TRUE(hourly[1].value(F(15)).isNull());
  EXPECT_EQ(hourly[1].value(F(14)).toString(), "8");
  EXPECT_TRUE(hourly[1].value(F(24)).toString().startsWith("N_pb_"));
  EXPECT_TRUE(home.Stored(kind::Alarm).isEmpty());
  EXPECT_FALSE(home.Exists(database::TableRelPath(*database::FindKind(kind::Alarm), home.Id())));
  EXPECT_EQ(home.ws().ArcFlagsWr.mid(4, 1), "1");
}

// A device whose archive started again numbers the hours, days and months it already sent
// anew: the table keeps the record first stored for each record time, and of two grid rows of
// one time the upper one.
TEST(CheckAndWrite, ARestartedArchiveStoresEachHourDayAndMonthOnce) {
  const struct {
    const char* grid;
    quint32 bit;
    int cols;
  } kinds[] = {{"StringGrid6", kind::nHour, 12}, {"StringGrid1", kind::nDay, 14}, {"StringGrid3", kind::nMon, 14}};
  const auto row = [](const QString& num, const QString& time, int base, int cols) {
    QStringList r{num, "05.03.2024", time};
    for (int c = 3; c < cols; ++c) r << QString::number(base + c);
    return r;
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.grid);
    dbtest::WriteHome home;
    home.SetGrid(k.grid, {row("5", "10:00", 100, k.cols), row("6", "11:00", 200, k.cols)});
    database::RunWaitWrBD(home.ctx());
    home.SetGrid(k.grid, {row("1", "10:00", 100, k.cols), row("2", "11:00", 250, k.cols), row("3", "12:00", 300, k.cols),
                          row("0", "12:00", 900, k.cols)});
    database::RunWaitWrBD(home.ctx());
    const QList<QVariantMap> rows = home.Stored(k.bit);
    auto F = [&](int n) { return home.Field(k.bit, n); };
    EXPECT_EQ(Numbers(rows, F(6)), QStringList({"5", "6", "3"}));
    EXPECT_EQ(Numbers(rows, F(8)), QStringList({"10:00:00", "11:00:00", "12:00:00"}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[1].value(F(9)).toString(), "203") << "the record first stored is kept";
    EXPECT_EQ(rows[2].value(F(9)).toString(), "303");
  }
}

// Event records are many to a minute: one is the same as a stored one when its time and its
// values are, whatever its number; another change or alarm of the same minute is stored.
TEST(CheckAndWrite, ARestartedArchiveStoresEachEventOnce) {
  const struct {
    const char* grid;
    quint32 bit;
    int cols;
  } kinds[] = {{"StringGrid2", kind::nChang, 8}, {"StringGrid4", kind::Alarm, 7}, {"StringGrid5", kind::nOper, 8},
               {"StringGrid_Rez", kind::nSpec, 5}};
  const auto row = [](const QString& num, int base, int cols) {
    QStringList r{num, "05.03.2024", "10:15"};
    for (int c = 3; c < cols; ++c) r << QString::number(base + c);
    return r;
  };
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.grid);
    dbtest::WriteHome home;
    home.SetGrid(k.grid, {row("7", 10, k.cols)});
    database::RunWaitWrBD(home.ctx());
    home.SetGrid(k.grid, {row("1", 10, k.cols), row("2", 20, k.cols), row("3", 20, k.cols)});
    database::RunWaitWrBD(home.ctx());
    const QList<QVariantMap> rows = home.Stored(k.bit);
    EXPECT_EQ(Numbers(rows, home.Field(k.bit, 6)), QStringList({"7", "2"}));
  }
}

TEST(CheckAndWrite, OperativeDateTimeKeepsSeconds) {
  dbtest::WriteHome home;
  home.SetGrid("StringGrid5", {{"3", "05.03.2024", "10:15:42", "a", "b", "c", "d", "e"}});
  database::RunWaitWrBD(home.ctx());
  const QList<QVariantMap> rows = home.Stored(kind::nOper);
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0].value(home.Field(kind::nOper, 14)).toString(), "2024-03-05 10:15:42");
  EXPECT_EQ(rows[0].value(home.Field(kind::nOper, 8)).toString(), "10:15:00");
  database::RunWaitWrBD(home.ctx());
  EXPECT_EQ(home.Stored(kind::nOper).size(), 1);  // the seconds do not make it new
}

}  // namespace
