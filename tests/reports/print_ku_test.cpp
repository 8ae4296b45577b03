#include <gtest/gtest.h>

#include "reports/page_geom.h"
#include "reports/print_ku.h"
#include "reports/report_hooks.h"
#include "reports_fixture.h"
#include "archives/paged/page_hooks.h"
#include "params/correct_hooks.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;

class PrintKu : public ReportsTest {
 protected:
  void SetUp() override {
    shell::Call(ctx().Part<shell::Hooks>().DefaultPageSetup);
    // The archives hold the period: the period check has its own tests.
    ctx().Part<reports::ReportHooks>().PeriodHasData = [] { return true; };
  }
};

struct EditionCase {
  quint8 edition;
  bool energyShown, monthShown, parameterShown;
};

// Edition 3 loses just the energy option, while editions 5 and 6 lose the month and parameter
// options as well.
TEST_F(PrintKu, TheEditionDecidesWhichOptionsAreShown) {
  const EditionCase cases[] = {
      {0, true, true, true}, {3, false, true, true}, {5, false, false, false}, {6, false, false, false}, {10, true, true, true}};
  for (const EditionCase& c : cases) {
    SCOPED_TRACE(c.edition);
    rec().Reset();
    // Everything starts visible and CheckBox1 starts checked, so a false value after the call is
    // the work of PrintKuInit and not a leftover default.
    for (R::Id id : {R::CheckBox_Es, R::RadioButton2, R::CheckBox_Parameter, R::CheckBox1}) rec().SetVisible(id, true);
    rec().SetChecked(R::CheckBox1, true);
    ctx().shell.ProgEdition = c.edition;
    reports::PrintKuInit(ctx());
    EXPECT_EQ(rec().Visible(R::CheckBox_Es), c.energyShown);
    EXPECT_EQ(rec().Visible(R::RadioButton2), c.monthShown);
    EXPECT_EQ(rec().Visible(R::CheckBox_Parameter), c.parameterShown);
    // In editions 5 and 6 the box is also unchecked, so an option set earlier does not stay on
    // there.
    EXPECT_EQ(rec().Checked(R::CheckBox1), c.edition != 5 && c.edition != 6);
    EXPECT_FALSE(rec().Visible(R::CheckBox_PrintBD)) << "no database report without its preparation";
  }
}

TEST_F(PrintKu, MenuItemsWaitForTheirWindowsAndTheHeatEnergyQuestionCanCancel) {
  reports::PrintKuInit(ctx());
  // Nothing has registered a window yet, so each of these items would lead nowhere and is
  // disabled.
  for (R::Id id : {R::N2, R::N6, R::N5, R::N12, R::N13, R::cAlarm}) EXPECT_FALSE(rec().Enabled(id)) << rec().Name(id).toStdString();
  // An entry under the window's name is what counts; the function itself can be empty, because
  // only its presence is tested here.
  ctx().Part<shell::MainHooks>().FormOpeners.insert(QStringLiteral("TWaitPr"), [](int) {});
  ctx().Part<params::CorrectHooks>().ShowHhs_cr = [] {};
  reports::PrintKuInit(ctx());
  for (R::Id id : {R::N2, R::N6, R::N5, R::cAlarm}) EXPECT_TRUE(rec().Enabled(id)) << rec().Name(id).toStdString();
  ctx().shell.ProgEdition = 3;
  reports::PrintKuInit(ctx());
  EXPECT_FALSE(rec().Enabled(R::cAlarm)) << "edition 3 has its own alarm code window";

  rec().SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
  rec().SetText(R::DatePickerEnd, QStringLiteral("05.03.2024"));
  // The energy option is what makes the run ask first. A refusal leaves the list of opened windows
  // empty.
  rec().SetChecked(R::CheckBox_Es, true);
  home.ui().confirmAnswer = false;
  reports::PrintKuMenu(ctx(), R::N2);
  EXPECT_EQ(home.ui().questions.size(), 1);
  EXPECT_TRUE(home.ui().opened.isEmpty());
  home.ui().confirmAnswer = true;
  reports::PrintKuMenu(ctx(), R::N2);
  // The text after the colon is the argument the window was opened with.
  EXPECT_EQ(home.ui().opened, QStringList{"TWaitPr:1"});
  EXPECT_TRUE(home.Exists(QStringLiteral("Work/FilePrn.000"))) << "the run writes a missing page set-up file";
}

TEST_F(PrintKu, ThePrinterSetUpMeasuresAnotherPrinterAndTheSettingsItemOpensTheWindow) {
  printer->names = {QStringLiteral("Office Laser"), QStringLiteral("Label Printer")};
  // The stored name has one blank and the dialog returns two. The comparison ignores blanks, so
  // the stored 50 and 50 remain valid.
  geom().PrinterName = QStringLiteral("Office Laser");
  geom().SavedLines = geom().SavedChars = 50;
  dialogs->printer = QStringLiteral("Office  Laser");
  // The installed list gets the same spelling, so that the chosen printer exists.
  printer->names[0] = QStringLiteral("Office  Laser");
  reports::PrintKuMenu(ctx(), R::N3);
  EXPECT_TRUE(printer->measured.isEmpty()) << "the same printer without blanks keeps its values";
  // Values measured for one printer say nothing about another, so a real change measures even
  // though 50 and 50 are not zero.
  dialogs->printer = QStringLiteral("Label Printer");
  reports::PrintKuMenu(ctx(), R::N3);
  EXPECT_EQ(printer->measured.size(), 1);
  EXPECT_EQ(geom().PrinterName, QStringLiteral("Label Printer"));

  reports::PrintKuMenu(ctx(), R::N4);
  EXPECT_EQ(home.ui().opened, QStringList{"TPagePrint:0"});
}

TEST_F(PrintKu, TheDatabaseBoxAndTheWindowSizeItemShowAndHideThePanels) {
  int views = 0;
  // Counts how often the database part of the window is asked to refresh: each of the three option
  // clicks below does it, hence 3.
  ctx().Part<reports::ReportHooks>().SetPrintKuBdView = [&] { ++views; };
  rec().SetChecked(R::CheckBox_PrintBD, true);
  reports::PrintKuOptionClick(ctx(), R::CheckBox_PrintBD);
  EXPECT_TRUE(rec().Visible(R::Panel_PrintBD));
  EXPECT_TRUE(rec().Visible(R::prGraf));
  rec().SetRadio(R::RadioButton_StatD);
  reports::PrintKuOptionClick(ctx(), R::RadioButton_StatD);
  // Leaving the database mode drops the statistics choice made in it and goes back to the plain
  // report; otherwise a choice would stay set while its panel is hidden.
  rec().SetChecked(R::CheckBox_PrintBD, false);
  reports::PrintKuOptionClick(ctx(), R::CheckBox_PrintBD);
  EXPECT_FALSE(rec().Visible(R::Panel_PrintBD));
  EXPECT_TRUE(rec().Checked(R::RadioButton_Report));
  EXPECT_FALSE(rec().Checked(R::RadioButton_StatD));
  EXPECT_EQ(views, 3);

  // The item is a toggle: panel and caption change together, and the second click restores the
  // panel.
  reports::PrintKuMenu(ctx(), R::stepWin);
  EXPECT_FALSE(rec().Visible(R::Panel_Report));
  EXPECT_EQ(rec().Caption(R::stepWin), QStringLiteral(u"УМЕНЬШИТЬ ОКНО"));
  reports::PrintKuMenu(ctx(), R::stepWin);
  EXPECT_TRUE(rec().Visible(R::Panel_Report));
  EXPECT_EQ(rec().Caption(R::stepWin), QStringLiteral(u"УВЕЛИЧИТЬ ОКНО"));

  // The unit number is one more than the position in the list, so position 2 gives 3.
  rec().SetItemIndex(R::dimen_Es, 2);
  reports::PrintKuOptionClick(ctx(), R::dimen_Es);
  EXPECT_EQ(ctx().shell.UnitIdx, 3);
}

// Reports in this edition may narrow the archive grids, and other windows use the same grids, so
// closing has to restore the full column counts.
TEST_F(PrintKu, ClosingInEdition5GivesTheArchiveGridsBackTheirColumns) {
  ctx().shell.ProgEdition = 5;
  ctx().shell.ReportPrintFlag = 1;
  for (const char* grid : {"StringGrid6", "StringGrid1", "StringGrid3", "StringGrid5", "StringGrid2", "StringGrid4", "strGr_AlHour"})
    cor().Grid(QString::fromLatin1(grid)).SetColCount(3);
  reports::PrintKuClose(ctx());
  EXPECT_EQ(cor().Grid(QStringLiteral("StringGrid6")).ColCount(), 25);
  EXPECT_EQ(cor().Grid(QStringLiteral("StringGrid3")).ColCount(), 25);
  EXPECT_EQ(cor().Grid(QStringLiteral("StringGrid5")).ColCount(), 14);
  EXPECT_EQ(cor().Grid(QStringLiteral("StringGrid2")).ColCount(), 8);
  EXPECT_EQ(cor().Grid(QStringLiteral("strGr_AlHour")).ColCount(), 17);
  // Closing also ends the printing state and saves two settings files, whatever was printed
  // before.
  EXPECT_EQ(ctx().shell.ReportPrintFlag, 0);
  EXPECT_TRUE(home.Exists(QStringLiteral("Current/report.000")));
  EXPECT_TRUE(home.Exists(QStringLiteral("Work/dimE.000")));
}

TEST_F(PrintKu, TheOpenerAndTheParametersWindowItemOpenTheReportWindowByName) {
  // The hook opens the window with 0, while the direct call passes 4 on and keeps it as the caller
  // kind for the run.
  ctx().Part<params::CorrectHooks>().ShowPrint_ku();
  reports::ShowPrint_ku(ctx(), 4);
  EXPECT_EQ(home.ui().opened, (QStringList{"TPrint_ku:0", "TPrint_ku:4"}));
  EXPECT_EQ(state().RepCallerKind, 4);
  EXPECT_FALSE(ctx().Part<archives::PageHooks>().ReportWaitActive());
  // Opening the report window is not enough to mark the wait as active; only this call does it.
  reports::ShowWaitPr(ctx(), 1);
  EXPECT_TRUE(ctx().Part<archives::PageHooks>().ReportWaitActive());
}

}  // namespace
