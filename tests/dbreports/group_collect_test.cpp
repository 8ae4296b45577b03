#include <gtest/gtest.h>

#include <QMetaObject>

#include "dbreports/group/arc_collect.h"
#include "dbreports/group/gr_marks.h"
#include "dbreports/group/show_select.h"
#include "dbreports/group/tr_gr_file.h"
#include "group_fixture.h"
#include "reports/report_run.h"
#include "reports/report_state.h"

namespace {

using namespace dbreportstest;

QDateTime T(int day, int hour, int minute = 0) { return QDateTime(QDate(2024, 3, day), QTime(hour, minute), Qt::UTC); }
const QStringList kZero = {"0", "0", "0", "0", "0", "0"};

class GroupCollect : public ::testing::Test, public GroupDb {};

// Time slots of the period: hourly from the begin time (its minutes kept) while not after the
// end, daily one slot a day without a time.
TEST_F(GroupCollect, SlotsCoverThePeriod) {
  const struct {
    bool hourly;
    const char *begTime, *endDate, *endTime;
    QStringList dates, times;
  } cases[] = {
      {true, "10:00", "01.03.2024", "12:00", {"01.03.2024", "01.03.2024", "01.03.2024"}, {"10:00", "11:00", "12:00"}},
      {true, "10:30", "01.03.2024", "12:00", {"01.03.2024", "01.03.2024"}, {"10:30", "11:30"}},
      {true, "23:00", "02.03.2024", "00:00", {"01.03.2024", "02.03.2024"}, {"23:00", "00:00"}},
      {false, "10:00", "01.03.2024", "00:00", {"01.03.2024"}, {"--"}},
      {false, "00:00", "03.03.2024", "00:00", {"01.03.2024", "02.03.2024", "03.03.2024"}, {"--", "--", "--"}},
  };
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  for (const auto& c : cases) {
    Period(c.hourly, "01.03.2024", c.begTime, c.endDate, c.endTime);
    Collect();
    EXPECT_EQ(Column(sel().sgSelArc(), 0), c.dates) << c.begTime << " " << c.endDate;
    EXPECT_EQ(Column(sel().sgSelArc(), 1), c.times) << c.begTime << " " << c.endDate;
    EXPECT_EQ(Column(sel().sgSelArc(), 2), QStringList(c.dates.size(), "--"));
  }
}

// The launcher refuses a period that ends before it begins and a selection without a group,
// closing an open report file; a chart-mode selection without the chart set-up has no period.
TEST_F(GroupCollect, TheLauncherRefusesBadInput) {
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  const struct {
    const char *begDate, *group;
    quint8 mode;
    const char16_t* message;
  } cases[] = {
      {"02.03.2024", "Юг", 1, u"Ошибка выбранного периода!!!"},
      {"32.03.2024", "Юг", 1, u"Ошибка выбранного периода!!!"},
      {"01.03.2024", "", 1, u"Не выбрана группа!!!"},
      {"01.03.2024", "Юг", 0, u"Ошибка выбранного периода!!!"},
  };
  for (const auto& c : cases) {
    Period(true, "01.03.2024", "10:00", "01.03.2024", "12:00");
    ASSERT_EQ(reports::OpenReport(ctx()), 1);
    Period(true, QString::fromLatin1(c.begDate), "10:00", "01.03.2024", "12:00");
    rec().SetText(R::ComboBox_Group, QString::fromUtf8(c.group));
    ui().messages.clear();
    ui().opened.clear();
    dbreports::ShowSelectBD(ctx(), c.mode);
    EXPECT_EQ(ui().messages, QStringList{QString::fromUtf16(c.message)}) << c.begDate << c.group;
    EXPECT_TRUE(ui().opened.isEmpty());
    EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  }
  Period(true, "01.03.2024", "10:00", "01.03.2024", "12:00");
  rec().SetText(R::ComboBox_Group, QStringLiteral(u"Юг"));
  ui().messages.clear();
  dbreports::ShowSelectBD(ctx(), 1);
  EXPECT_TRUE(ui().messages.isEmpty());
  EXPECT_EQ(ui().opened, QStringList{"TfSelectBD:1"});
}

// The fixture group: a complete corrector, one that ends early, one without records and one
// the registry does not hold. A record at 10:30 adds to the 10:00 slot, and a record stored
// before an earlier one is still placed (records go by their time stamp).
TEST_F(GroupCollect, EachCorrectorsDataIsSummedIntoTheSlots) {
  Corrector("t000001", "000001", "B1");
  Corrector("t000002", "000002", "B2");
  Corrector("t000003", "000003", "B3");
  Group({"t000001", "t000002", "t000003", "t000004"});
  HourRec("t000001", T(1, 11), {"2", "20", "0.5", "5", "2.5", "25"}, "0И0");
  HourRec("t000001", T(1, 10), {"1", "10", "0", "0", "1", "10"});
  HourRec("t000001", T(1, 10, 30), {"1.5", "15", "0", "0", "1.5", "15"});
  HourRec("t000001", T(1, 12), {"3", "30", "0", "0", "3", "30"});
  HourRec("t000002", T(1, 10), {"4", "40", "1", "2", "5", "42"}, "00В");
  HourRec("t000002", T(1, 11), {"4", "40", "0", "0", "4", "40"});
  Period(true, "01.03.2024", "10:00", "01.03.2024", "12:00");
  Collect();

  EXPECT_EQ(state().GrCorCount, 3);
  EXPECT_EQ(state().SelStep, 4);
  EXPECT_TRUE(sel().Visible(Sel::sbNext));
  EXPECT_FALSE(sel().Visible(Sel::stepGauge));
  const shell::GridModel& cor = sel().sgSelCor();
  EXPECT_EQ(Column(cor, 1), (QStringList{"t000001", "t000002", "t000003"}));
  EXPECT_EQ(Column(cor, 2), (QStringList{"000001", "000002", "000003"}));
  EXPECT_EQ(Column(cor, 5), (QStringList{"B1", "B2", "B3"}));
  EXPECT_EQ(Column(cor, 6), (QStringList{"01.03.2024 10:00", "01.03.2024 10:00", "--"}));
  EXPECT_EQ(Column(cor, 7), (QStringList{"01.03.2024 12:00", "01.03.2024 11:00", "--"}));
  EXPECT_EQ(Column(cor, 8),
            (QStringList{QStringLiteral(u"норма"), QStringLiteral(u"мало данных"), QStringLiteral(u"нет данных")}));

  const shell::GridModel& grid = sel().sgSelArc();
  EXPECT_EQ(grid.RowTexts(1),
            (QStringList{"01.03.2024", "10:00", "6.5", "65.0", "1.0", "2.0", "7.5", "67.0", QStringLiteral(u"-/В")}));
  EXPECT_EQ(grid.RowTexts(2),
            (QStringList{"01.03.2024", "11:00", "6.0", "60.0", "0.5", "5.0", "6.5", "65.0", QStringLiteral(u"И/-")}));
  EXPECT_EQ(grid.RowTexts(3),
            (QStringList{"01.03.2024", "12:00", "3.0", "30.0", "0.0", "0.0", "3.0", "30.0", QStringLiteral(u"-/-")}));

  const shell::GridModel& slim = sel().sgSlimArc();
  EXPECT_EQ(slim.RowTexts(1).mid(4), (QStringList{"7.5", "75.0", "0.5", "5.0", "8.0", "80.0", QStringLiteral(u"И/-")}));
  EXPECT_EQ(slim.RowTexts(2).mid(4), (QStringList{"8.0", "80.0", "1.0", "2.0", "9.0", "82.0", QStringLiteral(u"-/В")}));
  EXPECT_EQ(slim.RowTexts(3).mid(4), (QStringList(7, "--")));
}

// Slot sums and corrector totals add the exact values and show them with one decimal.
TEST_F(GroupCollect, SmallValuesAddUpExactly) {
  const QStringList ids = {"t000001", "t000002", "t000003"};
  for (const QString& id : ids) {
    Corrector(id, id.mid(1), "B");
    HourRec(id, T(1, 10), {"0.04", "0.04", "0", "0", "0.04", "0.04"});
    HourRec(id, T(1, 10, 20), {"0.04", "0", "0", "0", "0.04", "0"});
  }
  Group(ids);
  Period(true, "01.03.2024", "10:00", "01.03.2024", "11:00");
  Collect();
  EXPECT_EQ(sel().sgSelArc().RowTexts(1).mid(2, 2), (QStringList{"0.2", "0.1"}));
  EXPECT_DOUBLE_EQ(sel().SlotSums[1][0], 0.24);
  EXPECT_EQ(sel().sgSlimArc().Cell(4, 1), "0.1");
  EXPECT_EQ(sel().sgSlimArc().Cell(5, 1), "0.0");
  EXPECT_DOUBLE_EQ(sel().CorSums[2][1], 0.04);
}

// A missing parameter file stops the collection with the corrector named; "ПРОДОЛЖИТЬ" stays
// hidden, so only "ОТМЕНА" leads out.
TEST_F(GroupCollect, AMissingParameterFileStopsTheCollection) {
  Corrector("t000001", "000001", "B1");
  Corrector("t000815", "000815", "B2", false);
  Corrector("t000003", "000003", "B3");
  Group({"t000001", "t000815", "t000003"});
  HourRec("t000003", T(1, 10), {"1", "1", "0", "0", "1", "1"});
  Period(true, "01.03.2024", "10:00", "01.03.2024", "12:00");
  Collect();
  EXPECT_EQ(ui().messages,
            QStringList{QStringLiteral(u"Внимание!!! Нет файла параметров для корректора - ТАВО-1.01 N000815")});
  EXPECT_EQ(state().SelAbort, 1);
  EXPECT_EQ(state().SelStep, 0);
  EXPECT_FALSE(sel().Visible(Sel::sbNext));
  EXPECT_FALSE(sel().Visible(Sel::stepGauge));
  EXPECT_EQ(sel().sgSelCor().Cell(8, 1), QStringLiteral(u"нет данных"));
  EXPECT_EQ(sel().sgSelCor().Cell(8, 3), "--");
  int closed = 0;
  QObject::connect(&sel(), &Sel::CloseRequested, [&closed] { ++closed; });
  dbreports::SelCancelClick(ctx());
  EXPECT_EQ(closed, 1);
}

// "ОТМЕНА" pressed while the collection runs finishes the report as written so far; the
// window closes once the running corrector is done.
TEST_F(GroupCollect, CancelDuringTheCollectionFinishesTheReport) {
  Corrector("t000001", "000001", "B1");
  Corrector("t000002", "000002", "B2");
  Group({"t000001", "t000002"});
  HourRec("t000001", T(1, 10), {"1", "1", "0", "0", "1", "1"});
  HourRec("t000002", T(1, 10), {"2", "2", "0", "0", "2", "2"});
  Period(true, "01.03.2024", "10:00", "01.03.2024", "10:00");
  ASSERT_EQ(reports::OpenReport(ctx()), 1);
  ctx().Part<reports::ReportState>().RepOutMode = 1;
  reports::WrRepLine(ctx(), QStringLiteral("line so far"));
  int closed = 0;
  QObject::connect(&sel(), &Sel::CloseRequested, [&closed] { ++closed; });
  QObject guard;
  QMetaObject::invokeMethod(
      &guard, [this] { dbreports::SelCancelClick(ctx()); }, Qt::QueuedConnection);
  Collect();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  EXPECT_TRUE(rec().RichEdit1Lines.Lines().contains("line so far"));
  EXPECT_EQ(sel().sgSelCor().Cell(8, 1), QStringLiteral(u"норма"));
  EXPECT_EQ(sel().sgSelCor().Cell(8, 2), "--");
  EXPECT_FALSE(sel().Visible(Sel::sbNext));
}

// A record whose date is no valid date is skipped yet is the last key; fields that do not read
// count 0, and an empty one shows the conversion message once a collection.
TEST_F(GroupCollect, BadRecordsAreSkippedOrCountZero) {
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  HourRec("t000001", T(1, 10), {"", "abc", "1", "", "1", "x"});
  HourRec("t000001", T(1, 11), {"", "2", "0", "0", "0", "2"});
  HourRec("t000001", T(1, 12), {"5", "5", "0", "0", "5", "5"}, "0", QDate(1999, 1, 1));
  Period(true, "01.03.2024", "10:00", "01.03.2024", "12:00");
  Collect();
  EXPECT_EQ(ui().messages.size(), 1);
  EXPECT_EQ(sel().sgSelArc().RowTexts(1).mid(2, 6), (QStringList{"0.0", "0.0", "1.0", "0.0", "1.0", "0.0"}));
  EXPECT_EQ(sel().sgSelArc().RowTexts(3).mid(2, 6), QStringList(6, "--"));
  EXPECT_EQ(sel().sgSelCor().Cell(6, 1), "01.03.2024 10:00");
  EXPECT_EQ(sel().sgSelCor().Cell(7, 1), "");
  EXPECT_EQ(sel().sgSelCor().Cell(8, 1), QStringLiteral(u"мало данных"));
}

// The daily archive: one slot per date, the dates of the period both included.
TEST_F(GroupCollect, DailyRecordsFillTheirDates) {
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  DayRec("t000001", QDate(2024, 3, 2), {"10", "100", "0", "0", "10", "100"}, "0ИВ");
  DayRec("t000001", QDate(2024, 3, 1), {"9", "90", "0", "0", "9", "90"});
  DayRec("t000001", QDate(2024, 3, 4), {"1", "1", "0", "0", "1", "1"});
  Period(false, "01.03.2024", "", "02.03.2024", "");
  Collect();
  EXPECT_EQ(Column(sel().sgSelArc(), 2), (QStringList{"9.0", "10.0"}));
  EXPECT_EQ(Column(sel().sgSelArc(), 8), (QStringList{QStringLiteral(u"-/-"), QStringLiteral(u"И/В")}));
  EXPECT_EQ(sel().sgSelCor().Cell(8, 1), QStringLiteral(u"норма"));
  EXPECT_EQ(sel().sgSlimArc().Cell(4, 1), "19.0");
}

// Chart mode reads the group chart set-up: the daily chart its dates alone, the hourly one
// dates and times; another chart kind has no period.
TEST_F(GroupCollect, ChartModeReadsTheChartSetUp) {
  Corrector("t000001", "000001", "B1");
  Group({"t000001"});
  ctx().Part<shell::FormModes>().ModeSelectBD = 0;
  dbreports::GrChartSetup setup{QStringLiteral(u"Юг"), "01.03.2024", "02.03.2024", "10:00", "11:30", 2};
  ctx().Part<dbreports::GrChartSetupHooks>().ReadGrChartSetup = [&setup] { return setup; };
  const auto text = [](const QDateTime& t) { return t.toString("dd.MM.yyyy HH:mm"); };
  ASSERT_TRUE(dbreports::GetSelPeriod(ctx()));
  EXPECT_EQ(state().SelArcKind, 1);
  EXPECT_EQ(text(state().SelBeg), "01.03.2024 00:00");
  EXPECT_EQ(text(state().SelEnd), "02.03.2024 00:00");
  setup.ChartKind = 1;
  ASSERT_TRUE(dbreports::GetSelPeriod(ctx()));
  EXPECT_EQ(state().SelArcKind, 0);
  EXPECT_EQ(text(state().SelBeg), "01.03.2024 10:00");
  EXPECT_EQ(text(state().SelEnd), "02.03.2024 11:30");
  EXPECT_EQ(text(state().GrRowTime), "01.03.2024 10:00");
  Collect();
  EXPECT_EQ(sel().Caption(Sel::TfSelectBD), QStringLiteral(u"\"график\" - подготовка данных группы  : \"Юг\""));
  EXPECT_FALSE(sel().Visible(Sel::pReport));
  EXPECT_EQ(sel().sgSelArc().RowCount(), 27);
  setup.ChartKind = 3;
  EXPECT_FALSE(dbreports::GetSelPeriod(ctx()));
  EXPECT_TRUE(dbreports::SelGrInputOk(ctx()));
  setup.NameGr.clear();
  EXPECT_FALSE(dbreports::SelGrInputOk(ctx()));
}

// The two forms of the report: "итоги за сутки" goes with the group table only.
TEST_F(GroupCollect, TheFormsOfTheReport) {
  dbreports::SelFormClick(ctx(), false);
  EXPECT_TRUE(sel().Checked(Sel::rdCorr));
  EXPECT_FALSE(sel().Checked(Sel::rdAllTabl));
  EXPECT_FALSE(sel().Visible(Sel::chSumDay));
  dbreports::SelFormClick(ctx(), true);
  EXPECT_FALSE(sel().Checked(Sel::rdCorr));
  EXPECT_TRUE(sel().Checked(Sel::rdAllTabl));
  EXPECT_TRUE(sel().Visible(Sel::chSumDay));
}

TEST(GroupMarks, TextsAndBits) {
  const struct {
    quint8 bits;
    const char16_t* text;
  } cases[] = {{0, u"-/-"}, {1, u"И/-"}, {2, u"-/В"}, {3, u"И/В"}};
  for (const auto& c : cases) {
    EXPECT_EQ(dbreports::MarkText(c.bits), QString::fromUtf16(c.text));
    EXPECT_EQ(dbreports::MarkBits(QString::fromUtf16(c.text)), c.bits);
  }
  EXPECT_EQ(dbreports::MarkBits(dbreports::DashToZero("--")), 0);
  EXPECT_EQ(dbreports::DashToZero("--"), "0");
  EXPECT_EQ(dbreports::DashToZero("1.5"), "1.5");
}

TEST(GroupState, SelStateText) {
  EXPECT_EQ(dbreports::SelStateText(false, "", "", "a", "b"), QStringLiteral(u"нет данных"));
  EXPECT_EQ(dbreports::SelStateText(true, "a", "b", "a", "b"), QStringLiteral(u"норма"));
  EXPECT_EQ(dbreports::SelStateText(true, "a", "c", "a", "b"), QStringLiteral(u"мало данных"));
}

// Current\tr_gr.000: two heights; 150 each without the file, 0 for a line that is no number.
TEST_F(GroupCollect, PanelHeightsFile) {
  dbreports::RdTrGr(ctx());
  EXPECT_EQ(state().TrGrHeightGr, 150);
  EXPECT_EQ(state().TrGrHeightSlim, 150);
  Write(QStringLiteral("Current\\tr_gr.000"), "abc\r\n12x\r\n");
  dbreports::RdTrGr(ctx());
  EXPECT_EQ(state().TrGrHeightGr, 0);
  EXPECT_EQ(state().TrGrHeightSlim, 0);
  state().TrGrHeightGr = 210;
  state().TrGrHeightSlim = 95;
  dbreports::WrTrGr(ctx());
  EXPECT_EQ(Read(QStringLiteral("Current\\tr_gr.000")), QByteArray("210\r\n95\r\n"));
  state().TrGrHeightGr = 1;
  dbreports::RdTrGr(ctx());
  EXPECT_EQ(state().TrGrHeightGr, 210);
  EXPECT_EQ(state().TrGrHeightSlim, 95);
}

}  // namespace
