/*
 * Builds a whole month report for March 2024 from database rows and checks that its parts come out
 * in the right order. The test sets the window's boxes, adds daily, monthly and intervention rows,
 * runs BuildCorReport, then finds one marker line of each part and compares their positions.
 */
#include <gtest/gtest.h>

#include "bodies_fixture.h"
#include "reports/cor_report_build.h"
#include "reports/reports_register.h"

namespace {

using namespace dbreportstest;

// A general month report in database mode through the corrector report: the day lines of the
// period from the daily table, the interventions, and the closing volume lines with the total
// standard volume at the end.
TEST(CorReportBd, AGeneralMonthReportComesFromTheTables) {
  BodiesDb db;
  reports::RegisterReports(db.ctx());
  auto& h = db.ctx().Part<shell::Hooks>();
  h.ContractHourText = [&db] { return db.cor().Text(params::MaskEdit3); };
  h.ContractDayText = [] { return QStringLiteral("1"); };
  h.CorNumKnown = [] { return true; };
  db.ctx().shell.ProgEdition = 0;
  db.rec().SetChecked(R::CheckBox_PrintBD, true);
  db.rec().SetChecked(R::CheckBox_PrVstd, true);
  db.cor().SetVisible(params::LabeledEdit16, true);
  db.rec().SetRadio(R::RadioButton7);
  db.Report(R::RadioButton2, "05.03.2024", {}, false);
  db.DayRow(QDate(2024, 2, 29), {{27, "v1000"}});
  // The counter text in field 27 grows from v1000 by the volumes 9 and 0.5 to v1009.5, so the
  // closing line is expected to show 1009.50.
  db.DayRow(QDate(2024, 3, 2), {{9, "10"}, {10, "9"}, {11, "1"}, {12, "0.5"}, {17, "1234.5"}, {27, "v1009.5"}});
  db.Append(database::kind::nMon, BodiesDb::kId, {{7, QDate(2024, 2, 1)}, {17, "1200"}, {27, "v1000"}});
  db.Append(database::kind::nMon, BodiesDb::kId, {{7, QDate(2024, 3, 1)}, {9, "10"}, {10, "9"}, {11, "1"}, {12, "0.5"}});
  db.Append(database::kind::nChang, BodiesDb::kId,
            {{7, QDate(2024, 3, 2)}, {8, QTime(11, 0)}, {9, QStringLiteral(u"Оператор")}, {10, "Qmin"}, {14, At(2, 11)}});
  const QStringList lines = db.Run([&] { reports::BuildCorReport(db.ctx()); });
  const QString text = lines.join(QLatin1Char('\n'));
  // Gives the index of the first line that starts with the text, or -1 when none does.
  auto at = [&](const QString& part) {
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].startsWith(part)) return i;
    return -1;
  };
  const int start = at(QStringLiteral(u"Vстандартный ОБЩИЙ на начало - 1000.00(м.куб)"));
  const int day = at(C("02.03.2024", 10) + C("10", 10));
  // The day row's volume prints as stored, 10, while the total is formatted to two decimals,
  // 10.00.
  const int total = at(QStringLiteral("| Итого :").leftJustified(11) + C("10.00", 10));
  const int change = at(QStringLiteral("|02.03.2024|11:00|"));
  const int end = at(QStringLiteral(u"Vстандартный ОБЩИЙ на конец - 1009.50(м.куб)"));
  // Only the first position needs this check: each later one must be greater than the one before,
  // so a missing line, at -1, fails its comparison.
  EXPECT_GE(start, 0) << text.toStdString();
  EXPECT_LT(start, day) << text.toStdString();
  EXPECT_LT(day, total);
  EXPECT_LT(total, change);
  EXPECT_LT(change, end);
}

}  // namespace
