/*
 * Checks how the group chart set-up window fills itself, validates a preview and keeps its
 * choices. The fixture supplies a group list and opens the window for an origin, which decides
 * where the preselected group comes from. The tests then act on the widgets and read the result
 * from the shared context, where the selection would find it, or from the saved period. Most open
 * through a helper that waits for the start to finish; one acts right after show to prove that
 * nothing later undoes the user's choice.
 */
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

#include "dbreports/chart_fixture.h"
#include "dbreports/charts/group_chart_setup.h"
#include "dbreports/ui/make_graf_gr_window.h"
#include "polling/charg_record.h"
#include "reports/print_ku_record.h"
#include "shell/main_hooks.h"

#include "support/pty_pair.h"

namespace {

// The group chart set-up window in a home of the program's own tables (SQLite through Qt SQL),
// the polling console's group list set by the test.
class MakeGrafGr : public ::testing::Test {
 protected:
  void Groups(const QStringList& names, int selected) {
    QStringList items;
    // Builds an entry as a name padded to 20 characters plus a suffix. The window has to cut the
    // name out again: "Юг" is followed by 18 spaces and "/1/", yet the tests expect plain "Юг".
    for (const QString& n : names) items << n.leftJustified(20) + QStringLiteral("/1/");
    auto& list = db.ctx().Part<polling::ChargRecord>().CheckListBox_ChGroup;
    list.SetItems(items);
    list.SetItemIndex(selected);
  }
  std::unique_ptr<dbreports::TfMakeGrafGr> Open(int origin) {
    auto w = std::make_unique<dbreports::TfMakeGrafGr>(db.ctx(), origin);
    w->show();
    // Source 1 and kind 2 mark the end of the start. The check does not abort, so a window is
    // returned even when the wait fails.
    EXPECT_TRUE(WaitFor([&] { return dbreports::ChartSource(db.ctx()) == 1 && dbreports::ChartKind(db.ctx()) == 2; }, 4000));
    return w;
  }
  void Tick(dbreports::TfMakeGrafGr& w, int row) { w.CheckListBox_Par->item(row)->setCheckState(Qt::Checked); }
  QStringList Messages() { return db.ui().messages; }

  charttest::ChartDb db;
};

TEST_F(MakeGrafGr, TheArchiveStartsDailyAndTheListHoldsTheSixGroupParameters) {
  // Kind and source are set to values the start must change; otherwise the wait in Open could
  // succeed before the start had run.
  dbreports::ChartKind(db.ctx()) = 1;
  dbreports::ChartSource(db.ctx()) = 0;
  db.ctx().Part<dbreports::MakeGrafGrRecord>().ticked[0] = true;  // a tick of an earlier window
  auto w = Open(1);
  EXPECT_TRUE(w->RadioGroup_SelArc->button(1)->isChecked());
  ASSERT_EQ(w->CheckListBox_Par->count(), 6);
  EXPECT_EQ(w->CheckListBox_Par->item(2)->text(), QStringLiteral(u"Vвнш"));
  EXPECT_EQ(w->CheckListBox_Par->item(0)->checkState(), Qt::Unchecked);
  // Button 0 moves the kind from the starting 2 to 1.
  w->RadioGroup_SelArc->button(0)->click();
  EXPECT_EQ(dbreports::ChartKind(db.ctx()), 1);
}

TEST_F(MakeGrafGr, OriginOneTakesTheConsolesSelectedGroupAndOriginTwoTheReportWindowsGroup) {
  // The two sources name different groups, so each origin can be recognised by the name it brings
  // up.
  Groups({QStringLiteral(u"Север"), QStringLiteral(u"Юг")}, 1);
  db.ctx().Part<reports::PrintKuRecord>().SetText(reports::PrintKuRecord::ComboBox_Group, QStringLiteral(u"Север"));
  {
    auto w = Open(1);
    ASSERT_TRUE(WaitFor([&] { return w->ComboBox_NameGr->currentText() == QStringLiteral(u"Юг"); }, 4000));
    EXPECT_EQ(w->ComboBox_NameGr->count(), 2);
    EXPECT_EQ(w->ComboBox_NameGr->itemText(0), QStringLiteral(u"Север"));
  }
  // The console still has "Юг" selected here, so "Север" can only come from the report window.
  auto w = Open(2);
  EXPECT_TRUE(WaitFor([&] { return w->ComboBox_NameGr->currentText() == QStringLiteral(u"Север"); }, 4000));
}

TEST_F(MakeGrafGr, WithoutGroupsTheNameStaysEmptyAndPreviewAsksForAGroupThenForATick) {
  // No group list is set, so the report window names a group that the list lacks; the name must
  // then stay empty instead of being taken over.
  db.ctx().Part<reports::PrintKuRecord>().SetText(reports::PrintKuRecord::ComboBox_Group, QStringLiteral(u"Север"));
  auto w = Open(2);
  EXPECT_TRUE(w->ComboBox_NameGr->currentText().isEmpty());
  // Both the group and the tick are missing, but only the group is reported: the checks stop at
  // the first failure.
  w->BitBtn_WinGr->click();
  EXPECT_EQ(Messages(), QStringList{QStringLiteral(u"Не выбрана группа!")});
  w->ComboBox_NameGr->setEditText(QStringLiteral(u"Юг"));
  w->BitBtn_WinGr->click();
  EXPECT_EQ(Messages().last(), QStringLiteral(u"Не выбран график!"));
  Tick(*w, 1);
  w->BitBtn_WinGr->click();
  // Still the two earlier messages: with a group and a tick the preview passes without a new one.
  EXPECT_EQ(Messages().size(), 2);
  // The selection opens from the start timer; what it reads is the window's choice.
  ASSERT_TRUE(WaitFor([&] { return !db.ui().opened.isEmpty(); }, 4000));
  EXPECT_EQ(db.ui().opened, QStringList{QStringLiteral("TfSelectBD:0")});
  const dbreports::GrChartSetup s = dbreports::ReadGrChartSetup(db.ctx());
  EXPECT_EQ(s.NameGr, QStringLiteral(u"Юг"));
  // The archive was not touched, so the kind is the 2 set by the start.
  EXPECT_EQ(s.ChartKind, 2);
  EXPECT_EQ(dbreports::ChartStop(db.ctx()), 0);
}

// The window's start has run once it shows: the group, the archive, a tick and the period
// chosen at once are kept, not undone by the start afterwards.
TEST_F(MakeGrafGr, AChoiceMadeAsTheWindowShowsIsKept) {
  Groups({QStringLiteral(u"Север"), QStringLiteral(u"Юг")}, 0);
  // Open is not used, because its wait would give late start work time to finish before the
  // choices are made.
  dbreports::TfMakeGrafGr w(db.ctx(), 1);
  w.show();
  EXPECT_EQ(w.ComboBox_NameGr->currentText(), QStringLiteral(u"Север"));
  EXPECT_TRUE(w.RadioGroup_SelArc->button(1)->isChecked());
  w.ComboBox_NameGr->setEditText(QStringLiteral(u"Юг"));
  w.RadioGroup_SelArc->button(0)->click();
  Tick(w, 1);
  w.DateTimePicker_EndDate->setDate(QDate(2024, 3, 31));
  // The condition is never true, so the wait runs to its limit and gives any start work still
  // queued the chance to overwrite the choices.
  WaitFor([] { return false; }, 300);
  const dbreports::GrChartSetup s = dbreports::ReadGrChartSetup(db.ctx());
  EXPECT_EQ(s.NameGr, QStringLiteral(u"Юг"));
  EXPECT_EQ(s.ChartKind, 1);
  EXPECT_EQ(w.CheckListBox_Par->item(1)->checkState(), Qt::Checked);
  // Row 1 of the list is parameter 2, as the parameters count from 1.
  EXPECT_TRUE(dbreports::GroupParChecked(db.ctx(), 2));
  EXPECT_EQ(db.ctx().Part<dbreports::MakeGrafGrRecord>().period.endDate, QDate(2024, 3, 31));
}

TEST_F(MakeGrafGr, ClosingKeepsThePeriodInTheFileBothSetUpWindowsRead) {
  auto w = Open(1);
  w->DateTimePicker_BegDate->setDate(QDate(2024, 3, 1));
  w->DateTimePicker_BegTime->setTime(QTime(6, 0));
  w->DateTimePicker_EndDate->setDate(QDate(2024, 3, 31));
  w->DateTimePicker_EndTime->setTime(QTime(23, 0));
  // The window is left without a preview, so the period must be saved by closing alone.
  w->BitBtn_Esc->click();
  // Starts empty, so the values compared below must come from the load.
  dbreports::GraphPeriod p{};
  ASSERT_TRUE(dbreports::LoadGraphPeriod(db.ctx(), p));
  EXPECT_EQ(p.begDate, QDate(2024, 3, 1));
  EXPECT_EQ(p.begTime, QTime(6, 0));
  EXPECT_EQ(p.endDate, QDate(2024, 3, 31));
  EXPECT_EQ(p.endTime, QTime(23, 0));
}

}  // namespace
