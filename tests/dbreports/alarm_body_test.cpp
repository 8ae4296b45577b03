#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "dbreports/bodies/alarm_body.h"
#include "reports/alarm_items.h"

namespace {

using namespace dbreportstest;

const QString kRule = QStringLiteral("|") + QString(102, QLatin1Char('-')) + QStringLiteral("|");

// The alarm table of the report window's corrector (SQLite files the program made, through Qt
// SQL): contract day 1, contract hour 10:00, the day-summary records at 10:00, in Russian.
class AlarmReport : public ::testing::Test {
 protected:
  AlarmReport() { db.ctx().shell.VolDecimals = 2; }
  void Alarm(const QDateTime& t, const char* cur, const char* prev, const char* vol, const char* volStd) {
    db.Append(kind::Alarm, BodiesDb::kId,
              {{7, t.date()}, {8, t.time()}, {9, cur}, {10, prev}, {11, vol}, {12, volStd}, {13, t}});
  }
  // An alarm of item 1 that begins on 01.03 at 14:30 and clears on 02.03 at 16:45.
  void AcrossTwoDays() {
    Alarm(At(1, 10), "4000", "0000", "0", "0");
    Alarm(QDateTime(QDate(2024, 3, 1), QTime(14, 30), Qt::UTC), "0001", "0000", "1.5", "1.7");
    Alarm(At(2, 10), "4001", "0001", "12.25", "13.5");
    Alarm(QDateTime(QDate(2024, 3, 2), QTime(16, 45), Qt::UTC), "0000", "0001", "2.5", "2.9");
    Alarm(At(3, 10), "4000", "0000", "20", "21");
  }
  // The alarm-state volumes (positions 11 and 12) of the daily and the monthly records.
  void ArchiveVolumes() {
    db.DayRow(QDate(2024, 3, 1), {{11, "3.25"}, {12, "3.5"}});
    db.DayRow(QDate(2024, 3, 2), {{11, "4.75"}, {12, "5.25"}});
    db.Append(kind::nMon, BodiesDb::kId, {{7, QDate(2024, 3, 1)}, {11, "40.5"}, {12, "44.25"}});
  }
  QStringList Run(R::Id period, const QString& from, bool byHours, const QString& to = {}) {
    db.Report(period, from, to, byHours);
    return db.Run([this] { dbreports::PrBdAlarmRep(db.ctx()); });
  }
  BodiesDb db;
};

QStringList Framed2(const QString& line) { return {line, kRule}; }

const QString kStart = QStringLiteral(
    u"|01.03.2024|14:30| НАЧАЛО : Откл.датчика давления(работа по Pconst)|1.5        |1.7        |00:00      |");
const QString kCont = QStringLiteral(
    u"|02.03.2024|10:00| ПРОДОЛЖ: Откл.датчика давления(работа по Pconst)|0          |0          |0          |");
const QString kEnd = QStringLiteral(
    u"|02.03.2024|16:45| КОНЕЦ  : Откл.датчика давления(работа по Pconst)|2.5        |2.9        |06:45      |");
QString DayTotal(const char* date, const char* vol, const char* volStd, const char* duration) {
  return QStringLiteral("|") + QString(date) + QStringLiteral(u"| --  | Итого за сутки :") + QString(32, ' ') + "|" +
         QString(vol).leftJustified(11) + "|" + QString(volStd).leftJustified(11) + "|" + QString(duration).leftJustified(11) + "|";
}
QString MonthTotal(const char* vol, const char* volStd) {
  return QStringLiteral(u"|    --    | --  | Итого за месяц :") + QString(32, ' ') + "|" + QString(vol).leftJustified(11) +
         "|" + QString(volStd).leftJustified(11) + QStringLiteral(u"|1дн. 02:15 |");
}
const QString kItemMonth = QStringLiteral(
    u"|Сум. время      |Откл.датчика давления(работа по Pconst)          |    --     | --        |1дн. 02:15 |");

// The day closes at the next day's summary record; the day total written on that record takes
// the daily record's alarm-state volumes when the totals come from the archives.
TEST_F(AlarmReport, DayReportClosesTheDayOnTheNextSummaryRecord) {
  AcrossTwoDays();
  ArchiveVolumes();
  QStringList golden = Framed2(kStart);
  golden << Framed2(QStringLiteral(
      u"|Сум. время      |Откл.датчика давления(работа по Pconst)          |    --     | --        |19:30      |"));
  golden << Framed2(DayTotal("01.03.2024", "3.25", "3.50", "19:30"));
  EXPECT_EQ(Run(R::RadioButton1, "01.03.2024", false), golden);
  EXPECT_EQ(db.cor().Text(params::MaskEdit3), QStringLiteral("10:00"));
}

// The alarm running into 02.03 prints its continuation on that day's first row; the month
// total takes the monthly record's volumes from the archives, the sum of the closing alarm
// records' volumes from the hours.
TEST_F(AlarmReport, MonthCarriesTheAlarmIntoTheNextDay) {
  AcrossTwoDays();
  ArchiveVolumes();
  QStringList golden = Framed2(kStart);
  golden << Framed2(DayTotal("01.03.2024", "3.25", "3.50", "19:30")) << Framed2(kCont) << Framed2(kEnd)
         << Framed2(DayTotal("02.03.2024", "4.75", "5.25", "06:45")) << Framed2(kItemMonth)
         << Framed2(MonthTotal("40.50", "44.25"));
  const QStringList fromArchives = Run(R::RadioButton2, "15.03.2024", false);
  EXPECT_EQ(fromArchives, golden);
  for (const QString& line : fromArchives) EXPECT_EQ(line.size(), 104) << line.toStdString();

  const QStringList fromHours = Run(R::RadioButton2, "15.03.2024", true);
  ASSERT_EQ(fromHours.size(), golden.size());
  EXPECT_EQ(fromHours[2], DayTotal("01.03.2024", "12.25", "13.50", "19:30"));
  EXPECT_EQ(fromHours[8], DayTotal("02.03.2024", "20.00", "21.00", "06:45"));
  EXPECT_EQ(fromHours[12], MonthTotal("32.25", "34.50"));
}

// A day whose only record is its summary prints it only when the totals come from the hours.
TEST_F(AlarmReport, ALoneSummaryRecordPrintsOnlyFromTheHours) {
  Alarm(At(2, 10), "4001", "0001", "12.25", "13.5");
  const QStringList empty = Run(R::RadioButton1, "02.03.2024", false);
  ASSERT_EQ(empty.size(), 2);
  EXPECT_TRUE(empty[0].contains(QStringLiteral(u"Записей не было")));
  EXPECT_EQ(Run(R::RadioButton1, "02.03.2024", true), Framed2(kCont));
}

TEST_F(AlarmReport, AnEmptyPeriodPrintsTheFrameInTheReportLanguage) {
  const QString dashes(104, QLatin1Char('-'));
  const QString ru = "|" + QString(42, ' ') + QStringLiteral(u"Записей не было") + QString(45, ' ') + "|";
  EXPECT_EQ(Run(R::RadioButton2, "15.03.2024", true), (QStringList{ru, dashes}));
  EXPECT_EQ(ru.size(), 104);
  db.ctx().Part<reports::PageSetupState>().LangRep = 1;
  const QString ua = "|" + QString(44, ' ') + QStringLiteral(u"Записів не було") + QString(43, ' ') + "|";
  EXPECT_EQ(Run(R::RadioButton1, "15.03.2024", true), (QStringList{ua, dashes}));
  db.ctx().Part<reports::PageSetupState>().LangRep = 3;
  EXPECT_EQ(Run(R::RadioButton1, "15.03.2024", true), QStringList{dashes});
}

// The stop key set before the run leaves the report empty.
TEST_F(AlarmReport, AStopBeforeTheRunWritesNothing) {
  AcrossTwoDays();
  db.ctx().Part<reports::ReportState>().RepStopFlag = 1;
  EXPECT_EQ(Run(R::RadioButton2, "15.03.2024", true), QStringList{});
}

}  // namespace
