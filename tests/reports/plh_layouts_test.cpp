/*
 * Checks the page layouts and table headings that are reached through CorReportHooks for the PLH
 * device and the short tables. A test fills the parameter controls, opens a report run, calls
 * hooks that append lines to the report file, and compares those lines with the expected text.
 * OpenReport has to come first, since the hooks write into the open run. Some layouts finish the
 * run themselves and others leave it open for further tables, and that difference is checked along
 * with the wording. The program edition, interface language and report language are shared context
 * values that change the result.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "archives/common/last_poll_state.h"
#include "reports/cor_report_hooks.h"
#include "reports/diag_table.h"
#include "reports/plh_layouts.h"
#include "reports/report_run.h"
#include "reports/short_table_heads.h"
#include "reports_fixture.h"
#include "shell/clock.h"
#include "shell/report_file.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
QString Dashes(int n) { return QString(n, QLatin1Char('-')); }

// A PLH device read on 02.04.2024 10:15:30, report in Russian to the preview; the previous
// volumes stand as one marked line.
class PlhLayouts : public ReportsTest {
 protected:
  // The interface is Russian here; tests that need another report language set LangRep and leave
  // LangUI alone.
  void SetUp() override {
    ctx().shell.LangUI = 2;
    ctx().shell.ProgEdition = 3;
    // The page prints the current date and time, so a fixed clock is needed for comparing whole
    // lines.
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 4, 2), QTime(10, 15, 30))));
    // Replaces the real volume table with one line that shows both where the layout calls it and
    // which number of decimals it passes.
    hooks().PrPrevVolumes = [this](quint8 decimals) {
      reports::WrRepLine(ctx(), QStringLiteral("PREV ") + QString::number(decimals));
    };
    rec().SetRadio(R::RadioButton8);
    rec().SetChecked(R::RadioButton_Report, false);
    rec().SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
    rec().SetText(R::DatePickerEnd, QStringLiteral("05.03.2024"));
    cor().SetText(p::LabeledEdit29, QStringLiteral("ТОВ Газ"));
    cor().SetText(p::leEIC, QStringLiteral("56X"));
    cor().SetText(p::leIdentPLH, QStringLiteral("4411"));
    cor().SetText(p::LabeledEdit28, QStringLiteral("Київ, Садова 1"));
    // Stored without leading zeros on purpose: the page pads it to six digits, 000321.
    cor().SetText(p::StaticText1, QStringLiteral("321"));
    cor().SetText(p::ComboBox2, QStringLiteral("G4"));
    cor().SetText(p::LabeledEdit10, QStringLiteral("9876"));
    cor().SetText(p::MaskEdit3, QStringLiteral("07:00"));
    cor().SetText(p::ComboBox9, QStringLiteral("100"));
    cor().SetText(p::LabeledEdit6, QStringLiteral("6"));
    cor().SetText(p::LabeledEdit5, QStringLiteral("0.04"));
    cor().SetText(p::LabeledEdit9, QStringLiteral("0.6"));
    cor().SetText(p::LabeledEdit8, QStringLiteral("0.4"));
    cor().SetText(p::LabeledEdit7, QStringLiteral("1234.5"));
    // The interventions grid: records 5..13 in rows 1..9, the device's pointer at 8.
    auto& grid = cor().Grid(QStringLiteral("StringGrid2"));
    grid.SetRowCount(10);
    // Row 4 gets number 8, date 04.03.2024 and time 14:30, and every row differs, so a wrong row
    // would show in the printed date.
    for (int row = 1; row <= 9; ++row) {
      grid.SetCell(0, row, QString::number(4 + row));
      grid.SetCell(1, row, QStringLiteral("0%1.03.2024").arg(row));
      grid.SetCell(2, row, QStringLiteral("1%1:30").arg(row));
    }
    // The pointer is a record number, not a row. The layout turns it into a row with the number in
    // the first row, 5.
    ctx().Part<archives::LastPollState>().ArcPointers[4] = 8;
  }
  reports::CorReportHooks& hooks() { return ctx().Part<reports::CorReportHooks>(); }
  void Open() { ASSERT_EQ(reports::OpenReport(ctx()), 1); }
  QStringList Lines() { return RepDayLines(); }
  // The block is shared by the layouts and ends with an empty line, so parameters can be appended
  // directly to it.
  QStringList Head() const {
    return {Dashes(40),
            S("Дата последней  коррекции.04.03.2024 / 14:30"),  // row 8 + 1 - 5 = 4
            S("Дата печати...............02.04.2024 / 10:15"),
            S("Bладелец..................ТОВ Газ"),
            S("EIC.......................56X"),
            S("Лицевой счет..............4411"),
            S("Адрес.....................Київ, Садова 1"),
            S("ПЛХ зав.ном...............000321"),
            S("Счетчик газа..............G4"),
            S("       зав.ном............9876"),
            QString()};
  }
};

TEST_F(PlhLayouts, FullPageEndsWithTheMeterReadingAndFinishesTheRun) {
  Open();
  // With this mode the finish also fills the preview, which is why the file and RichEdit1Lines are
  // compared with the same text.
  state().RepOutMode = 1;
  hooks().ProgParPLH(1);
  EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  QStringList golden = Head();
  // The labels of the left half take 21 characters and the values are padded to 6, as in "07:00 "
  // and "6     ", so that the bars stand in one column whatever the length of the value.
  golden << S("Контрактное время    07:00 | К-во имп/м.куб         100")
         << S("Qmax р.у.(м.куб/час) 6     | Qmin р.у. (м.куб/час) 0.04")
         << S("Qtrs р.у.(м.куб/час) 0.6   | Qtrn р.у. (м.куб/час) 0.4")
         << S("Показания счетчика           1234.5 (м.куб)") << QString();
  EXPECT_EQ(Lines(), golden);
  EXPECT_EQ(rec().RichEdit1Lines.Lines(), golden);  // previewed by the finish
}

TEST_F(PlhLayouts, HeadingLayoutLeavesTheRunOpenAfterThePreviousVolumes) {
  Open();
  // Argument 0 replaces the meter reading with the previous volumes and one empty line. The run
  // must stay open, because a table is expected to follow on the same page.
  hooks().ProgParPLH(0);
  EXPECT_EQ(ctx().shell.RepFileOpen, 1);
  // Proves that the run can still be written to: the line has to land right behind the empty line.
  reports::WrRepLine(ctx(), QStringLiteral("NEXT"));
  const QStringList lines = Lines();
  EXPECT_EQ(lines.mid(lines.size() - 4),
            QStringList({S("Qtrs р.у.(м.куб/час) 0.6   | Qtrn р.у. (м.куб/час) 0.4"), S("PREV 1"), QString(),
                         S("NEXT")}));
}

TEST_F(PlhLayouts, EmptyValuesPrintDashesButAnEmptyEicPrintsTheLabelAlone) {
  // The EIC is the exception among these fields: the others print 32 dashes when empty, while its
  // label stands alone.
  for (p::Ctl id : {p::LabeledEdit29, p::leEIC, p::leIdentPLH, p::LabeledEdit28, p::ComboBox2})
    cor().SetText(id, QString());
  // The row of the last correction is worked out from the number in row 1. With that cell empty
  // there is no base for the sum, so date and time become dashes although the pointer is still 8.
  cor().Grid(QStringLiteral("StringGrid2")).SetCell(0, 1, QString());
  Open();
  hooks().ProgParPLH(0);
  const QStringList lines = Lines();
  // Starts at 1 to skip the rule of 40 dashes.
  EXPECT_EQ(lines.mid(1, 9), QStringList({S("Дата последней  коррекции.------- / ----"),
                                          S("Дата печати...............02.04.2024 / 10:15"),
                                          S("Bладелец..................") + Dashes(32),
                                          S("EIC......................."),
                                          S("Лицевой счет..............") + Dashes(32),
                                          S("Адрес.....................") + Dashes(32),
                                          S("ПЛХ зав.ном...............000321"),
                                          S("Счетчик газа..............") + Dashes(32),
                                          S("       зав.ном............9876")}));
}

TEST_F(PlhLayouts, EnglishFlowUnitsAndReading) {
  // The report language is set apart from the interface language, which stays Russian; the owner's
  // name is data and is not translated.
  ctx().Part<reports::PageSetupState>().LangRep = 3;
  Open();
  reports::PrHeadPLH(ctx());
  hooks().ProgParPLH(1);
  const QStringList lines = Lines();
  // Indexes 3 and 9 count from the heading that PrHeadPLH printed first; the parameters are looked
  // up from the end of the file.
  EXPECT_EQ(lines.value(3), S("Owner.....................ТОВ Газ"));
  EXPECT_EQ(lines.value(9), S("       factory number.....9876"));
  // Takes four of the last five lines, because the page closes with an empty one.
  EXPECT_EQ(lines.mid(lines.size() - 5, 4),
            QStringList({S("Contract time        07:00 | Numb. of pulses/m.cube 100"),
                         S("Qmax w.c.(m.cub./h.) 6     | Qmin w.c. (m.cub./h.) 0.04"),
                         S("Qtrs w.c.(m.cub./h.) 0.6   | Qtrn w.c. (m.cub./h.) 0.4"),
                         S("Meter reading                1234.5 (m.cube)")}));
}

TEST_F(PlhLayouts, EditionFiveUsesTheWPanelAndEditionSixOneLine) {
  ctx().shell.ProgEdition = 5;
  ctx().Part<reports::PageSetupState>().LangRep = 1;
  // These controls belong to another panel than the ones filled in SetUp, so a layout that read
  // the wrong panel would print 07:00, 100 or 6 here.
  cor().SetText(p::cbWinterSum_TM, QStringLiteral("ВКЛ."));
  cor().SetText(p::leKimpW, QStringLiteral("10"));
  cor().SetText(p::leQmaxW, QStringLiteral("2.5"));
  cor().SetText(p::leQminW, QStringLiteral("0.016"));
  cor().SetText(p::leQtrsW, QStringLiteral("0.25"));
  cor().SetText(p::leQtrnW, QStringLiteral("0.1"));
  cor().SetText(p::leMeterW, QStringLiteral("77"));
  Open();
  // Unlike ProgParPLH(1), this layout leaves the run open after the meter reading, so all three
  // layouts can be checked in one report.
  hooks().PrShortParsW(1);
  hooks().PrShortParsW(0);
  hooks().PrShortParsTSD();
  // The same three lines open both layouts; only what follows differs, the reading for 1 and the
  // previous volumes for 0.
  const QStringList w = {S("Автопереведення З/Л    ВКЛ.  | К-т імп/м.куб         10"),
                         S("Qmax р.у.(м.куб/год) 2.5   | Qmin р.у. (м.куб/год) 0.016"),
                         S("Qtrs р.у.(м.куб/год) 0.25  | Qtrn р.у. (м.куб/год) 0.1")};
  QStringList golden = w;
  golden << S("Покази лічильника            77 (м.куб)") << QString() << w << S("PREV 1") << QString()
         << S("Автопереведення З/Л.......ВКЛ.  ") << QString();
  EXPECT_EQ(Lines(), golden);
}

TEST_F(PlhLayouts, ShortTableHeadersByEdition) {
  // The flag columns add four characters, so the rules must grow from 52 to 56 and from 57 to 61
  // to stay as long as the captions.
  const QString hourRu = S("| Дата     |Время |Vраб.     |Vавр.     |Vраб.+Vавр|");  // 52 long
  const QString dayRu = S("| Дата     |Vраб.     |Vавр.     |Vраб.+Vавр|Vнараст.   |");  // 57
  const QString dayTitle = S("                        Суточные данные");
  const QString hourTitle = S("                             Почасовые данные");
  Open();
  hooks().PrHourHeadShort();
  hooks().PrDayVolHeadShort();
  // From edition 5 on this list the flag columns are gone, and the third caption of the day table
  // changes to Vвнш. while the sum column keeps its name.
  ctx().shell.ProgEdition = 5;
  hooks().PrHourHeadShort();
  hooks().PrDayVolHeadShort();
  ctx().shell.ProgEdition = 6;
  // The two pressure headings differ by the time column of seven characters: 38 - 7 = 31.
  hooks().PrDayPresHeadTime();
  hooks().PrDayPresHead();
  // Each heading is five lines: title, empty line, rule, captions, rule. The indents of the titles
  // do not change with the table width.
  const QStringList golden = {
      hourTitle, QString(), Dashes(56), hourRu + S("И|В|"), Dashes(56),
      dayTitle, QString(), Dashes(61), dayRu + S("И|В|"), Dashes(61),
      hourTitle, QString(), Dashes(52), hourRu, Dashes(52),
      dayTitle, QString(), Dashes(57), S("| Дата     |Vраб.     |Vвнш.     |Vраб.+Vавр|Vнараст.   |"), Dashes(57),
      dayTitle, QString(), Dashes(38), S("| Дата     |Время |P cреднее значение|"), Dashes(38),
      dayTitle, QString(), Dashes(31), S("| Дата     |P cреднее значение|"), Dashes(31)};
  EXPECT_EQ(Lines(), golden);
}

TEST_F(PlhLayouts, EnglishCaptionsKeepTheCyrillicFlagColumns) {
  ctx().Part<reports::PageSetupState>().LangRep = 3;
  Open();
  hooks().PrHourHeadShort();
  hooks().PrDayVolHeadShort();
  const QStringList lines = Lines();
  // With five lines to a heading, the captions stand at 3 and 3 + 5 = 8, and the second title at
  // 5.
  EXPECT_EQ(lines.value(3), S("| Date     |Time  |Vwork     |Valarm    |Vwr.+Val. |И|В|"));
  EXPECT_EQ(lines.value(8), S("| Date     |Vwork     |Valarm    |Vwr.+Val. |Vincreasing|И|В|"));
  EXPECT_EQ(lines.value(5), S("                        Daily data"));
}

TEST_F(PlhLayouts, AlarmHeaderSetsTheTableWidth) {
  ctx().Part<reports::PageSetupState>().LangRep = 1;
  Open();
  hooks().PrAlarmDiagHead();
  // The captions take two lines, and their cells add up to 12 + 11 + 11 + 11 + 13 + 7 + 13 + 12 =
  // 90 characters, the length of the rules.
  const QStringList golden = {
      QString(),
      S("         Діагностичні повідомлення про аварійні ситуації"),
      QString(),
      Dashes(90),
      S("| Дата     | Ситуації | Початок  |Закінчення|Тривалість  |Кіл-ть|V газу      |Пікове     |"),
      S("|          |          |          |          |            |повтор|при авр.    |значення   |"),
      Dashes(90)};
  EXPECT_EQ(Lines(), golden);
  // The heading also leaves its width in the shared state, so a changed column needs this value
  // changed together with the rules.
  EXPECT_EQ(ctx().Part<reports::DiagState>().AlarmTabWidth, 90);
}

}  // namespace
