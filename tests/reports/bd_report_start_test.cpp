/*
 * Checks how a database report run is started: which questions it asks, when it refuses to start
 * and which window it goes on in. A test picks the report kind with radio buttons and calls
 * ShowWaitPr, which may stop with a message, may ask a question, and then calls the preparation
 * hook. If that hook agrees, the run opens the wait window, or the group selection for daily and
 * hourly statistics of a group. The hooks record their calls and answer from members of the
 * fixture, so a test can change an answer after SetUp.
 */
#include <gtest/gtest.h>

#include "reports/alarm_items.h"
#include "reports/print_ku.h"
#include "reports/report_hooks.h"
#include "reports_fixture.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;

// A database report run with the preparation, the group, the column choice and the group
// selection window stood in for by the test: what each was asked is kept.
class BdReportStart : public ReportsTest {
 protected:
  void SetUp() override {
    auto& h = ctx().Part<reports::ReportHooks>();
    // The mode is kept even when the answer is a refusal, so a test can tell a refused preparation
    // from one that was never asked for.
    h.PrepareBdReport = [this](quint8 mode) {
      prepared << mode;
      return prepareAnswer;
    };
    h.SetCurGrOfPrintKu = [this] { return groupFound; };
    h.AnyStatItemOn = [this] { return columnsChosen; };
    h.ShowSelectBD = [this](quint8 mode) { selectModes << mode; };
    ctx().Part<shell::MainHooks>().CloseArcTabsBD = [this] { ++archivesClosed; };
  }
  // Starts a new case on the same fixture: the record is reset first and the database box ticked
  // again, and everything recorded so far is cleared so that counts do not run over into the next
  // case. The answers of the hooks are left alone.
  void Choose(const QList<R::Id>& checks) {
    rec().Reset();
    rec().SetChecked(R::CheckBox_PrintBD, true);
    for (R::Id id : checks) rec().SetRadio(id);
    home.ui().questions.clear();
    home.ui().opened.clear();
    messages().clear();
    prepared.clear();
    selectModes.clear();
    archivesClosed = 0;
  }

  QList<quint8> prepared, selectModes;
  bool prepareAnswer = true, groupFound = true, columnsChosen = true;
  int archivesClosed = 0;
};

const QString kAlarmQuestion = QStringLiteral(u"Аварии по не закрытым суткам печатать?");
const QString kHourQuestion = QStringLiteral(u"Часовые данные печатать?");

// The questions each kind asks, and where the run goes once it is prepared.
TEST_F(BdReportStart, EachKindAsksItsQuestionsAndGoesOnInItsWindow) {
  const struct {
    const char* what;
    QList<R::Id> checks;
    QStringList questions;
    // True where the run goes on in the group selection instead of the wait window.
    bool groupWindow;
  } cases[] = {
      {"corrector alarms over a period", {R::RadioButton_Report, R::RadioButton4, R::RadioButton6}, {kAlarmQuestion}, false},
      {"corrector alarms of a month", {R::RadioButton_Report, R::RadioButton4, R::RadioButton2}, {}, false},
      {"alarm statistics of a corrector", {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_Alar}, {kAlarmQuestion}, false},
      {"group alarms one record each",
       {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_Alar, R::rbGrAl_Cor}, {kAlarmQuestion}, false},
      {"group alarms as a table", {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_Alar, R::rbGrAl_Tab}, {}, false},
      {"hourly statistics of a month",
       {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumHour, R::RadioButton2}, {kHourQuestion}, false},
      {"hourly statistics of a period",
       {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumHour, R::RadioButton6}, {kHourQuestion}, false},
      {"hourly statistics of a day", {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumHour, R::RadioButton1}, {}, false},
      {"daily statistics of a corrector", {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay}, {}, false},
      {"daily statistics of a group", {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumDay}, {}, true},
      {"hourly statistics of a group",
       {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumHour, R::RadioButton2}, {}, true},
      {"operative archive of a group", {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_Oper}, {}, false},
      {"device list", {R::RadioButton_Index, R::RadioButton_Gas}, {}, false},
      {"poll protocol", {R::RadioButton_Quest, R::RadioButton_Cor}, {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Choose(c.checks);
    reports::ShowWaitPr(ctx(), 2);
    EXPECT_EQ(home.ui().questions, c.questions);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
    // The mode given to ShowWaitPr must reach the preparation unchanged, and the preparation runs
    // once.
    EXPECT_EQ(prepared, QList<quint8>{2});
    EXPECT_EQ(state().BdReportFlag, 1);
    if (c.groupWindow) {
      // The group selection is opened with mode 1, although the run itself was started with mode
      // 2.
      EXPECT_EQ(selectModes, QList<quint8>{1});
      EXPECT_TRUE(home.ui().opened.isEmpty());
      // The archive tabs stay open on this path; they are closed only when the wait window opens.
      EXPECT_EQ(archivesClosed, 0);
    } else {
      EXPECT_TRUE(selectModes.isEmpty());
      EXPECT_EQ(home.ui().opened, QStringList{"TWaitPr:2"});
      EXPECT_EQ(archivesClosed, 1);
    }
  }
}

TEST_F(BdReportStart, TheAnswersSetTheSwitchesOfTheBodies) {
  auto& alarms = ctx().Part<reports::AlarmState>();
  for (bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    home.ui().confirmAnswer = yes;
    Choose({R::RadioButton_Report, R::RadioButton4, R::RadioButton6});
    // Set to the opposite of the expected result, so that the run has to write the switch for a
    // "no" as well as for a "yes". PrintHourRows below is prepared in the same way.
    alarms.AlarmUnclosedDays = yes ? 0 : 1;
    reports::ShowWaitPr(ctx(), 1);
    EXPECT_EQ(alarms.AlarmUnclosedDays, yes ? 1 : 0);
    Choose({R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumHour, R::RadioButton6});
    state().PrintHourRows = yes ? 0 : 1;
    reports::ShowWaitPr(ctx(), 1);
    EXPECT_EQ(state().PrintHourRows, yes ? 1 : 0);
  }
  Choose({R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumDay});
  // Left at 1 as if by an earlier run: a kind that asks nothing must still clear it, or hourly
  // rows would be printed unasked.
  state().PrintHourRows = 1;
  reports::ShowWaitPr(ctx(), 1);
  EXPECT_EQ(state().PrintHourRows, 0) << "nothing asked: no hourly rows";
}

// A run that cannot start says why in the interface language and prepares nothing; one whose
// preparation refuses opens no window.
TEST_F(BdReportStart, AMissingGroupOrColumnChoiceOrARefusedPreparationStopsTheRun) {
  // The language picks the wording: 1 is Ukrainian, 2 Russian and 3 English. The fifth and sixth
  // cases show that the operative archive needs no column choice and the device list no group, so
  // both are prepared and open their window. In the last two, nothing is missing but the
  // preparation says no.
  const struct {
    quint8 lang;
    QList<R::Id> checks;
    bool group, columns, prepare;
    const char16_t* message;
    bool prepares;
  } cases[] = {
      {2, {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumDay}, false, true, true, u"Не выбрана группа!!!", false},
      {1, {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_Oper}, false, true, true, u"Не вибрано групу!!!", false},
      {2, {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_SumHour}, true, false, true, u"не определены параметры!!!", false},
      {3, {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumDay}, true, false, true, u"parameters not defined!", false},
      {2, {R::RadioButton_StatD, R::RadioButton_Cor, R::RadioButton_Oper}, true, false, true, nullptr, true},
      {2, {R::RadioButton_Index, R::RadioButton_Group}, false, false, true, nullptr, true},
      {2, {R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumDay}, true, true, false, nullptr, true},
      {2, {R::RadioButton_Quest, R::RadioButton_Cor}, true, true, false, nullptr, true},
  };
  for (const auto& c : cases) {
    // The loop variable is a reference into the array, so the pointer difference is the index of
    // the case.
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    ctx().shell.LangUI = c.lang;
    Choose(c.checks);
    groupFound = c.group;
    columnsChosen = c.columns;
    prepareAnswer = c.prepare;
    reports::ShowWaitPr(ctx(), 1);
    EXPECT_EQ(messages(), c.message ? QStringList{QString::fromUtf16(c.message)} : QStringList{});
    EXPECT_EQ(prepared.size(), c.prepares ? 1 : 0);
    // The wait window opens only when the preparation was reached and also agreed.
    EXPECT_EQ(home.ui().opened.isEmpty(), !c.prepare || !c.prepares);
    // No case gets as far as the group selection, since each group statistics case is stopped
    // earlier.
    EXPECT_TRUE(selectModes.isEmpty());
  }
}

TEST_F(BdReportStart, WithoutTheGroupSelectionWindowAGroupReportEndsWithItsFileClosed) {
  // An empty hook means that no window can take the run over.
  ctx().Part<reports::ReportHooks>().ShowSelectBD = nullptr;
  ctx().Part<reports::ReportHooks>().PrepareBdReport = [this](quint8) {
    // Stands for a preparation that leaves the report file open for the next step. With nothing to
    // follow, the start itself has to close it, or the flag would stay at 1.
    ctx().shell.RepFileOpen = 1;
    return true;
  };
  Choose({R::RadioButton_StatD, R::RadioButton_Group, R::RadioButton_SumDay});
  reports::ShowWaitPr(ctx(), 1);
  EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  EXPECT_TRUE(home.ui().opened.isEmpty());
}

TEST_F(BdReportStart, TheCorrectorCommandAndTheStartUpClearTheDatabaseReportFlag) {
  auto& main = ctx().Part<shell::MainHooks>();
  // Pointers to the hooks are used so that the installed functions are called and not copies of
  // them. The flag is set again before each one, so each hook has to clear it by itself.
  for (std::function<void()>* slot : {&main.ClearTransientState, &main.PrepareDeviceWindows}) {
    state().BdReportFlag = 1;
    shell::Call(*slot);
    EXPECT_EQ(state().BdReportFlag, 0);
  }
}

}  // namespace
