#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/queries/units_line.h"
#include "dbreports/statistics/arc_listing_heads.h"
#include "dbreports/statistics/arc_listing_rows.h"
#include "polling/packs/tuning_file.h"
#include "reports/reports_register.h"
#include "reports/wait_pr.h"
#include "shell/dates.h"

namespace {

using namespace dbreportstest;

const QString kOperHeadRu =
    QStringLiteral(u"| н.п.|Дата      |Время|P         |T(град.С) |Ккорр     |Qрасход   |Vсчетчик    |");
const QString kSpecHeadRu = QStringLiteral(u"| н.п.|Дата      |Время|текущий код   |предыдущий код|");
const QString kMeasHeadRu = QStringLiteral(
    u"|Дата               |P       |T       |Ккорр   |Ксжим   |Qраб    |Qстд    |Батарея |Состояние|");

QDateTime AtMin(int day, int hour, int minute, int second = 0) {
  return QDateTime(QDate(2024, 3, day), QTime(hour, minute, second), Qt::UTC);
}

// The archive listings of the report window's corrector t000815 over tables the program made
// (SQLite files through Qt SQL), in Russian with МПа in use, the pickers from 01.03.2024 10:00
// to 01.03.2024 12:00, and a CSV recorder in the report CSV slots.
class ArcListing : public ::testing::Test {
 protected:
  ArcListing() {
    db.rec().SetText(R::DatePickerBeg, QStringLiteral("01.03.2024"));
    db.rec().SetText(R::TimePickerBeg, QStringLiteral("10:00"));
    db.rec().SetText(R::DatePickerEnd, QStringLiteral("01.03.2024"));
    db.rec().SetText(R::TimePickerEnd, QStringLiteral("12:00"));
    db.ctx().Part<polling::TuningOptions>().CsvDelim = u';';
  }
  void CsvOn() {
    auto& csv = db.ctx().Part<dbreports::ReportCsvHooks>();
    csv.RepCsvOpen = [] { return true; };
    csv.WrCsvLine = [this](const QString& line) { csvLines << line; };
  }
  void Lang(quint8 lang) { db.ctx().Part<reports::PageSetupState>().LangRep = lang; }
  void Oper(const QDateTime& t, const QVariant& date, const char* p, const char16_t* unit) {
    db.Append(kind::nOper, BodiesDb::kId,
              {{6, 7}, {7, date}, {8, t.time()}, {9, p}, {10, "20.5"}, {11, "1.02"}, {12, "3.25"}, {13, "12345.6"},
               {14, t}, {15, QString::fromUtf16(unit)}});
  }
  void Spec(const QDateTime& t, const QVariant& date, const char* cur) {
    db.Append(kind::nSpec, BodiesDb::kId, {{6, 3}, {7, date}, {8, t.time()}, {9, cur}, {10, "0000"}, {11, t}});
  }
  void Meas(const QDateTime& t) {
    db.Append(kind::nMeas, BodiesDb::kId,
              {{5, t}, {6, "0.45"}, {7, "20"}, {8, "1.01"}, {9, "0.99"}, {10, "4.5"}, {11, "5.5"}, {12, "3.6"},
               {13, "0"}, {14, QString::fromUtf16(u"МПа")}});
  }
  template <class Builder>
  QStringList Run(Builder builder, bool expected = true) {
    return db.Run([&] { EXPECT_EQ(builder(db.ctx()), expected); });
  }

  BodiesDb db;
  QStringList csvLines;
};

// Each header is framed by rules as long as itself, in Ukrainian and Russian; English reports
// get an empty header between empty rules.
TEST_F(ArcListing, HeadersAreFramedByRulesOfTheirLength) {
  const struct {
    const char* name;
    void (*head)(shell::AppContext&);
    int width;
    QString ua, ru;
  } cases[] = {
      {"operative", dbreports::PrOperHead, 81,
       QStringLiteral(u"| н.п.|Дата      |Время|P         |T(град.С) |Ккорр     |Qвитрата  |Vлічильник  |"), kOperHeadRu},
      {"service", dbreports::PrSpecHead, 54, QStringLiteral(u"| н.п.|Дата      |Время|поточний код  |попередній код|"),
       kSpecHeadRu},
      {"instantaneous", dbreports::PrMeasHead, 94,
       QStringLiteral(u"|Дата               |P       |T       |Ккорр   |Ксжим   |Qраб    |Qстд    |Батарея |стан     |"),
       kMeasHeadRu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString rule(c.width, u'-');
    Lang(1);
    EXPECT_EQ(db.Run([&] { c.head(db.ctx()); }), (QStringList{rule, c.ua, rule}));
    Lang(2);
    EXPECT_EQ(db.Run([&] { c.head(db.ctx()); }), (QStringList{rule, c.ru, rule}));
    EXPECT_EQ(c.ru.size(), c.width);
    Lang(3);
    EXPECT_EQ(db.Run([&] { c.head(db.ctx()); }), (QStringList{QString(), QString(), QString()}));
  }
}

// The operative records from the begin to the end picker, both included, each as a row with
// its rule: the time cut to HH:mm, a pressure stored in кгс/см2 shown in МПа; a record with an
// invalid date is left out. The header and the rows go to CSV.
TEST_F(ArcListing, OperativeRecordsOfThePeriod) {
  Oper(AtMin(1, 9, 59), QDate(2024, 3, 1), "0.5", u"МПа");
  Oper(AtMin(1, 10, 0, 30), QDate(2024, 3, 1), "10.19716", u"кгс/см2");
  Oper(AtMin(1, 11, 0), QString(), "0.5", u"МПа");
  Oper(AtMin(1, 12, 0), QDate(2024, 3, 1), "0.25", u"МПа");
  Oper(AtMin(1, 12, 1), QDate(2024, 3, 1), "0.5", u"МПа");
  CsvOn();
  const QString row1 = QStringLiteral(u"|7    |01.03.2024|10:00|1.000     |20.5      |1.02      |3.25      |12345.6     |");
  const QString row2 = QStringLiteral(u"|7    |01.03.2024|12:00|0.250     |20.5      |1.02      |3.25      |12345.6     |");
  const QString rule(81, u'-');
  EXPECT_EQ(Run(dbreports::PrStatOperArc),
            (QStringList{dbreports::PrUnitsLine(db.ctx()), rule, kOperHeadRu, rule, row1, rule, row2, rule}));
  EXPECT_EQ(csvLines, (QStringList{QStringLiteral(u" н.п.;Дата      ;Время;P         ;T(град.С) ;Ккорр     ;Qрасход   ;Vсчетчик    ;"),
                                   QStringLiteral(u"7    ;01.03.2024;10:00;1.000     ;20.5      ;1.02      ;3.25      ;12345.6     ;"),
                                   QStringLiteral(u"7    ;01.03.2024;12:00;0.250     ;20.5      ;1.02      ;3.25      ;12345.6     ;")}));
  EXPECT_EQ(db.ctx().shell.PeriodStart, shell::ProgDateTime(QDate(2024, 3, 1), QTime(10, 0)));
  EXPECT_EQ(db.ctx().shell.PeriodEnd, shell::ProgDateTime(QDate(2024, 3, 1), QTime(12, 0)));
}

// A service record with an invalid date is skipped; the instantaneous listing checks no date,
// and its rows are listed whatever position 7 holds. The service listing writes no units line
// and nothing to CSV.
TEST_F(ArcListing, AnInvalidDateSkipsAServiceRowNotAnInstantaneousOne) {
  Spec(AtMin(1, 10, 30), QDate(2024, 3, 1), "0010");
  Spec(AtMin(1, 11, 30), QString(), "0020");
  CsvOn();
  const QStringList service = Run(dbreports::PrStatSpecArc);
  const QString rule(54, u'-');
  EXPECT_EQ(service, (QStringList{rule, kSpecHeadRu, rule, QStringLiteral(u"|3    |01.03.2024|10:30|0010          |0000          |"), rule}));
  EXPECT_TRUE(csvLines.isEmpty());

  Meas(AtMin(1, 10, 0));
  Meas(AtMin(1, 11, 0));
  const QStringList meas = Run(dbreports::PrStatMeasArc);
  ASSERT_EQ(meas.size(), 8);
  EXPECT_EQ(meas.value(4), QStringLiteral(u"|01.03.2024 10:00:00|0.450   |20      |1.01    |0.99    |4.5     |5.5     |3.6     |0        |"));
  EXPECT_TRUE(meas.value(6).startsWith(QStringLiteral("|01.03.2024 11:00:00|")));
  EXPECT_EQ(csvLines.size(), 3);
}

// A cell is padded, never cut: the 19-character date-time widens the 18-wide first cell to the
// header's width; a date-time at midnight shows its date only and keeps the cell's width.
TEST_F(ArcListing, ALongDateTimeWidensItsCell) {
  db.rec().SetText(R::DatePickerBeg, QStringLiteral("29.02.2024"));
  db.rec().SetText(R::TimePickerBeg, QStringLiteral("00:00"));
  Meas(AtMin(1, 0, 0));
  Meas(AtMin(1, 10, 15, 30));
  const QStringList lines = Run(dbreports::PrStatMeasArc);
  ASSERT_EQ(lines.size(), 8);
  EXPECT_EQ(lines[4].left(20), QStringLiteral("|01.03.2024        |"));
  EXPECT_EQ(lines[4].size(), 93);
  EXPECT_EQ(lines[6].left(21), QStringLiteral("|01.03.2024 10:15:30|"));
  EXPECT_EQ(lines[6].size(), 94);
  EXPECT_EQ(lines[7], QString(94, u'-'));
}

// A pressure that is no number counts 0, so does an empty one; the empty ones of a run show
// the conversion message once.
TEST_F(ArcListing, APressureThatDoesNotReadCountsZero) {
  Oper(AtMin(1, 10, 0), QDate(2024, 3, 1), "", u"МПа");
  Oper(AtMin(1, 10, 30), QDate(2024, 3, 1), "1,5x", u"МПа");
  Oper(AtMin(1, 11, 0), QDate(2024, 3, 1), "", u"МПа");
  const QStringList lines = Run(dbreports::PrStatOperArc);
  ASSERT_EQ(lines.size(), 10);
  for (int row : {4, 6, 8}) EXPECT_EQ(lines[row].mid(23, 11), QStringLiteral("|0.000     ")) << row;
  EXPECT_EQ(db.ui().messages.size(), 1);
}

// No record in the period: false after the units line and the header.
TEST_F(ArcListing, NoRecordAnswersFalseAfterTheHeader) {
  Oper(AtMin(1, 13, 0), QDate(2024, 3, 1), "0.5", u"МПа");
  const QString rule(81, u'-');
  EXPECT_EQ(Run(dbreports::PrStatOperArc, false), (QStringList{dbreports::PrUnitsLine(db.ctx()), rule, kOperHeadRu, rule}));
}

// The stop key ends the walk: the header stays, no row follows.
TEST_F(ArcListing, TheStopKeyEndsTheWalk) {
  Spec(AtMin(1, 10, 30), QDate(2024, 3, 1), "0010");
  db.ctx().Part<reports::ReportState>().RepStopFlag = 1;
  EXPECT_EQ(Run(dbreports::PrStatSpecArc).size(), 3);
}

// The progress window's start step with the statistics of the service archive of a corrector:
// after the report's titles an empty line, the corrector line and the listing, then the title
// line again.
TEST_F(ArcListing, TheProgressWindowListsTheServiceArchive) {
  reports::RegisterReports(db.ctx());
  Spec(AtMin(1, 10, 30), QDate(2024, 3, 1), "0010");
  db.rec().SetChecked(R::CheckBox_PrintBD, true);
  for (R::Id radio : {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_Spec, R::RadioButton6})
    db.rec().SetRadio(radio);
  db.rec().SetText(R::DBText_TypeMesk, QStringLiteral(u"ТАВО-1.01"));
  db.rec().SetText(R::DBText_SerNum, QStringLiteral("000815"));
  const QStringList lines = db.Run([this] { reports::WaitPrInit(db.ctx()); });
  const int at = int(lines.indexOf(QStringLiteral(u"Корректор... ТАВО-1.01 N 000815")));
  ASSERT_GE(at, 1) << lines.join(QLatin1Char('\n')).toStdString();
  const QString rule(54, u'-');
  EXPECT_EQ(lines.mid(at - 1, 7), (QStringList{QString(), QStringLiteral(u"Корректор... ТАВО-1.01 N 000815"), rule, kSpecHeadRu, rule,
                                              QStringLiteral(u"|3    |01.03.2024|10:30|0010          |0000          |"), rule}));
  EXPECT_EQ(lines.size(), at + 7);
  EXPECT_EQ(lines.last(), lines.first());
}

}  // namespace
