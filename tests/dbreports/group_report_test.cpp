#include <gtest/gtest.h>

#include "dbreports/csv/csv_line.h"
#include "dbreports/dispatch/report_csv_hooks.h"
#include "dbreports/group/gr_report.h"
#include "dbreports/group/gr_totals.h"
#include "dbreports/statistics/put_set_file.h"
#include "group_fixture.h"
#include "polling/packs/tuning_file.h"
#include "reports/report_run.h"
#include "shell/codec1251.h"
#include "shell/report_file.h"

namespace {

using namespace dbreportstest;

QDateTime T(int day, int hour) { return QDateTime(QDate(2024, 3, day), QTime(hour, 0), Qt::UTC); }

// Every group column chosen: k = 1..6 and 12..16 of the statistics columns.
const char* const kGroupColumns = "011111100000111110";
// The widths of those columns as the column table gives them.
const QList<int> kTabWidths = {10, 5, 12, 12, 12, 12, 12, 12, 12, 12, 3};
const QList<int> kCorWidths = {12, 12, 12, 12, 12, 12, 3};

QString Line(const QStringList& cells, const QList<int>& widths) {
  QString line = "|";
  for (int i = 0; i < cells.size(); ++i) line += cells[i].leftJustified(widths[i]) + "|";
  return line;
}
QString Rule(const QList<int>& widths) {
  int n = 1;
  for (int w : widths) n += w + 1;
  return QString(n, u'-');
}
// The cells between the bars of a table line.
QStringList Cells(const QString& line) {
  QStringList cells = line.split(u'|');
  cells.removeFirst();
  cells.removeLast();
  for (QString& c : cells) c = c.trimmed();
  return cells;
}

// The group report written from a collection of the fixture's correctors into a report file,
// with the CSV file open (its lines as the CSV conversion makes them, ";" as the delimiter).
class GroupReport : public ::testing::Test, public GroupDb {
 protected:
  GroupReport() {
    ctx().Part<dbreports::StatSelection>().PutSetStr = QString::fromLatin1(kGroupColumns);
    auto& csv = ctx().Part<dbreports::ReportCsvHooks>();
    csv.RepCsvOpen = [this] { return csvOpen; };
    csv.RepCsvTotals = [] { return true; };
    csv.WrCsvLine = [this](const QString& line) { csvLines << line; };
    ctx().Part<polling::TuningOptions>().CsvDelim = u';';
  }
  QStringList Report() {
    if (reports::OpenReport(ctx()) != 1) return {"report not opened"};
    dbreports::ClearGrTotAll(ctx());
    dbreports::BuildGrReport(ctx());
    shell::CloseRepFile(ctx());
    QStringList lines = shell::FromCp1251(Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }
  // Correctors t000001.. with a record of the given volumes each hour of the period.
  void HourlyGroup(int correctors, const QDateTime& from, int hours) {
    QStringList ids;
    for (int k = 1; k <= correctors; ++k) {
      const QString id = QStringLiteral("t%1").arg(k, 6, 10, QChar(u'0'));
      Corrector(id, id.mid(1), QStringLiteral("B%1").arg(k));
      for (int h = 0; h < hours; ++h)
        HourRec(id, from.addSecs(3600 * h), {"1", "2", "0", "0", "1", QString::number(k)});
      ids << id;
    }
    Group(ids);
  }
  bool csvOpen = true;
  QStringList csvLines;
};

TEST_F(GroupReport, GroupTableGolden) {
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  HourRec("t000001", T(1, 10), {"1", "10", "0.5", "5", "1.5", "15"});
  HourRec("t000001", T(1, 11), {"2", "20", "0", "0", "2", "20"}, QStringLiteral(u"0И0"));
  Period(true, "01.03.2024", "10:00", "01.03.2024", "11:00");
  Collect();
  const QString rule = Rule(kTabWidths);
  const QStringList expected = {
      rule,
      Line({"дата", "время", "Vраб", "Vстд", "Vавр", "Vстд.авр", "Vраб+авр", "Vстд.+ст.авр", "Vраб.н.итог",
            "Vстд.н.итог", "И/В"},
           kTabWidths),
      rule,
      Line({"01.03.2024", "10:00", "1.0", "10.0", "0.5", "5.0", "1.5", "15.0", "1.5", "15.0", "-/-"}, kTabWidths),
      rule,
      Line({"01.03.2024", "11:00", "2.0", "20.0", "0.0", "0.0", "2.0", "20.0", "3.5", "35.0", "И/-"}, kTabWidths),
      rule,
      Line({"итог", "--", "3.0", "30.0", "0.5", "5.0", "3.5", "35.0", "--", "--", "И/-"}, kTabWidths),
      rule,
  };
  EXPECT_EQ(Report(), expected);
  ASSERT_EQ(csvLines.size(), 4);  // the title, the two rows and the total; no rules
  EXPECT_TRUE(csvLines[0].startsWith(QStringLiteral("дата      ;время;Vраб")));
  EXPECT_EQ(csvLines[3], dbreports::RepLineToCsv(expected[7], u';'));
}

// 30 hourly slots with "итоги за сутки": rows 1-24, a day total dated as row 1, rows 25-30,
// a day total dated as row 25, the period total; the running totals of the last row are the
// period's. Without the box no day totals.
TEST_F(GroupReport, DayTotalsAfterEachRunOf24Slots) {
  HourlyGroup(1, T(1, 0), 30);
  Period(true, "01.03.2024", "00:00", "02.03.2024", "05:00");
  Collect();
  sel().SetChecked(Sel::chSumDay, true);
  QStringList seconds, firsts;
  QStringList rows;
  for (const QString& line : Report())
    if (line.startsWith(u'|')) rows << line;
  for (const QString& line : rows) {
    firsts << Cells(line).value(0);
    seconds << Cells(line).value(1);
  }
  QStringList times;
  for (int h = 0; h < 24; ++h) times << QStringLiteral("%1:00").arg(h, 2, 10, QChar(u'0'));
  const QStringList expectedSeconds =
      QStringList{"время"} + times + QStringList{"--"} + times.mid(0, 6) + QStringList{"--", "--"};
  EXPECT_EQ(seconds, expectedSeconds);
  EXPECT_EQ(firsts[25], "01.03.2024");
  EXPECT_EQ(firsts[32], "02.03.2024");
  EXPECT_EQ(firsts[33], "итог");
  EXPECT_EQ(Cells(rows[25]).mid(2, 6), (QStringList{"24.0", "48.0", "0.0", "0.0", "24.0", "48.0"}));
  EXPECT_EQ(Cells(rows[32]).mid(2, 6), (QStringList{"6.0", "12.0", "0.0", "0.0", "6.0", "12.0"}));
  EXPECT_EQ(Cells(rows[31])[8], Cells(rows[33])[6]);
  EXPECT_EQ(Cells(rows[31])[9], Cells(rows[33])[7]);
  EXPECT_EQ(Cells(rows[33])[6], "30.0");

  sel().SetChecked(Sel::chSumDay, false);
  csvLines.clear();
  const QStringList plain = Report();
  int totals = 0;
  for (const QString& line : plain)
    if (line.startsWith(u'|') && Cells(line).value(1) == "--") ++totals;
  EXPECT_EQ(totals, 1);
}

// The daily archive has no time column and no day totals.
TEST_F(GroupReport, DailyTableHasNoTimeColumn) {
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  DayRec("t000001", QDate(2024, 3, 1), {"9", "90", "0", "0", "9", "90"});
  Period(false, "01.03.2024", "", "02.03.2024", "");
  Collect();
  sel().SetChecked(Sel::chSumDay, true);
  const QStringList lines = Report();
  ASSERT_EQ(lines.size(), 9);
  EXPECT_EQ(Cells(lines[1]), (QStringList{"дата", "Vраб", "Vстд", "Vавр", "Vстд.авр", "Vраб+авр", "Vстд.+ст.авр",
                                          "Vраб.н.итог", "Vстд.н.итог", "И/В"}));
  EXPECT_EQ(Cells(lines[5]), (QStringList{"02.03.2024", "--", "--", "--", "--", "--", "--", "9.0", "90.0", "--"}));
  EXPECT_EQ(Cells(lines[7]).value(0), "итог");
}

// The breakdown: per corrector its organisation and branch, its type, serial and period, its
// totals; a corrector without data gets its two heading lines only; then the group's totals.
TEST_F(GroupReport, BreakdownByCorrector) {
  Corrector("t000001", "000001", "B1");
  Corrector("t000002", "000002", "B2");
  Group({"t000001", "t000002"});
  HourRec("t000001", T(1, 10), {"1", "10", "0.5", "5", "1.5", "15"}, QStringLiteral(u"00В"));
  Period(true, "01.03.2024", "10:00", "01.03.2024", "11:00");
  Collect();
  sel().SetChecked(Sel::rdAllTabl, false);
  sel().SetChecked(Sel::rdCorr, true);
  const QString type1 = sel().sgSelCor().Cell(3, 1).leftJustified(12);
  const QString type2 = sel().sgSelCor().Cell(3, 2).leftJustified(12);
  const QString rule = Rule(kCorWidths);
  const QString head = Line({"Vраб", "Vстд", "Vавр", "Vстд.авр", "Vраб+авр", "Vстд.+ст.авр", "И/В"}, kCorWidths);
  const QStringList expected = {
      "",
      QStringLiteral(u"орг.-\"ООО Газ\" ветка-\"B1\""),
      type1 + QStringLiteral(u" N000001 от 01.03.2024 10:00 до 01.03.2024 10:00"),
      rule,
      head,
      rule,
      Line({"1.0", "10.0", "0.5", "5.0", "1.5", "15.0", "-/В"}, kCorWidths),
      rule,
      "",
      QStringLiteral(u"орг.-\"ООО Газ\" ветка-\"B2\""),
      type2 + QStringLiteral(u" N000002 ** нет данных!!!"),
      "",
      "",
      QStringLiteral(u"итог группа \"Юг\" :"),
      rule,
      head,
      rule,
      Line({"1.0", "10.0", "0.5", "5.0", "1.5", "15.0", "-/В"}, kCorWidths),
      rule,
      "",
  };
  EXPECT_EQ(Report(), expected);
}

// The summary table of 12 correctors goes to the CSV file only: the header names all twelve,
// the pages stop at the tenth, so columns 11 and 12 hold "--" in every line.
TEST_F(GroupReport, SummaryCsvOfTwelveCorrectors) {
  rec().SetChecked(R::cbSpecTab, true);
  HourlyGroup(12, T(1, 10), 2);
  Period(true, "01.03.2024", "10:00", "01.03.2024", "11:00");
  Collect();
  EXPECT_TRUE(sel().Visible(Sel::TN_SpecTab));
  EXPECT_FALSE(sel().Visible(Sel::rdAllTabl));
  const QStringList lines = Report();
  EXPECT_TRUE(lines.isEmpty()) << lines.join("\n").toStdString();
  ASSERT_EQ(csvLines.size(), 5);
  QStringList header = {"дата", "время"};
  for (int k = 1; k <= 12; ++k) header << QStringLiteral("B%1").arg(k);
  header << "итого по группе"
         << "";
  EXPECT_EQ(csvLines[0].split(u';'), header);
  const QStringList row1 = csvLines[1].split(u';');
  EXPECT_EQ(row1.mid(0, 4), (QStringList{"01.03.2024", "10:00", "1", "2"}));
  EXPECT_EQ(row1.mid(11, 3), (QStringList{"10", "--", "--"}));
  EXPECT_EQ(row1[14], "24.0");  // all twelve count in the group
  const QStringList day = csvLines[3].split(u';');
  EXPECT_EQ(day.mid(0, 3), (QStringList{"01.03.2024", "--", "2.0"}));
  EXPECT_EQ(day.mid(11, 4), (QStringList{"20.0", "--", "--", "48.0"}));
  const QStringList period = csvLines[4].split(u';');
  EXPECT_EQ(period.mid(0, 3), (QStringList{"итого за период", "--", "2.0"}));
  EXPECT_EQ(period[14], "48.0");
  for (const QString& line : csvLines) EXPECT_EQ(line.split(u';').size(), 16) << line.toStdString();
}

// "ПРОДОЛЖИТЬ" in report mode writes the report and hands it on through tProtGr.
TEST_F(GroupReport, ContinueWritesTheReportAndHandsItOn) {
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  HourRec("t000001", T(1, 10), {"1", "10", "0", "0", "1", "10"});
  Period(true, "01.03.2024", "10:00", "01.03.2024", "10:00");
  Collect();
  ASSERT_EQ(reports::OpenReport(ctx()), 1);
  int closed = 0;
  QObject::connect(&sel(), &Sel::CloseRequested, [&closed] { ++closed; });
  dbreports::SelNextClick(ctx());
  shell::CloseRepFile(ctx());
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(rec().Enabled(R::tProtGr));
  EXPECT_FALSE(sel().Visible(Sel::sbNext));
  const QString text = shell::FromCp1251(Read(QStringLiteral("RepDay")));
  EXPECT_TRUE(text.contains(
      Line({"01.03.2024", "10:00", "1.0", "10.0", "0.0", "0.0", "1.0", "10.0", "1.0", "10.0", "-/-"}, kTabWidths)));
  EXPECT_EQ(Read(QStringLiteral("Current\\tr_gr.000")), QByteArray("150\r\n150\r\n"));
}

}  // namespace
