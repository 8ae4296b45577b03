/*
 * Runs printed reports against prepared archive grids and parameters, then compares the text
 * written to RepDay with the expected lines. The fixture fills the shared context before a test
 * picks a report through radio buttons and dates; most runs then pass through the progress window,
 * whose timers a virtual clock drives until the window closes. Sections built elsewhere are
 * replaced by hooks that write a mark, so the expected text shows where and whether they were
 * called. Hooks, options and grid rows must be in place before the run starts. The context lives
 * through a whole test, so tests with several runs reset what an earlier run left behind.
 */
#include <gtest/gtest.h>

#include <QDateTime>

#include "link/classic_link.h"
#include "params/param_state.h"
#include "reports/bd_report_hooks.h"
#include "reports/cor_report_build.h"
#include "reports/cor_report_hooks.h"
#include "reports/cor_report_state.h"
#include "reports/page_geom.h"
#include "reports/print_ku.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports/volume_summary.h"
#include "reports/wait_pr.h"
#include "reports_fixture.h"
#include "shell/hooks.h"
#include "shell/report_file.h"
#include "support/virtual_clock.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;
using W = reports::WaitPrRecord;
namespace p = params;

// Expected text stays in Unicode: the report file is Cp1251, but Lines() decodes it before any
// comparison.
QString S(const char* utf8) { return QString::fromUtf8(utf8); }
QString B(int n) { return QString(n, QLatin1Char(' ')); }
QString Dash(int n) { return QString(n, QLatin1Char('-')); }

// A Russian report of an older corrector КМ-2 N 001234 run on 02.04.2024 10:15:30 from the
// report window: contract day 1, contract hour 10:00 (from the parameter table), two days of
// March in the daily grid, three hours in the hourly grid, the monthly rows of February and
// March and one intervention. The alarm slots and the end-volume slot write marks.
class CorReport : public ReportsTest {
 protected:
  void SetUp() override {
    // The context takes ownership of the clock, so the raw pointer is saved before the move; it is
    // valid while the context keeps this clock. The date and time chosen here appear in the
    // "Составлен" parts of the expected headings.
    auto clock = std::make_unique<testsupport::VirtualClock>(QDateTime(QDate(2024, 4, 2), QTime(10, 15, 30)));
    vclock = clock.get();
    ctx().SetClock(std::move(clock));
    ctx().shell.LangUI = 2;
    ctx().shell.ProgEdition = 0;
    ctx().shell.VolDecimals = 2;
    ctx().Part<devlink::ClassicLink>().ArcPresentCor.fill(1);
    auto& ps = ctx().Part<p::ParamState>();
    ps.PressUnitText = QStringLiteral("кгс/см2");
    // The explicit length is needed because the data begins with zero bytes: without it the array
    // would end at the first one and be empty. Byte 2 is 0x0A, which is 10, and byte 3 is 1.
    ps.ParamTable[1] = QByteArray("\0\0\x0A\x01", 4);  // contract hour 10, contract day 1
    // Stored without leading zeros; the heading is expected to pad this number to six digits,
    // 001234, and the 778 of the next entry to seven, 0000778.
    ps.ParamTable[99] = "1234";
    ps.ParamTable[100] = "778";
    ps.ParamTable[140] = QByteArray(64, 'x');  // a whole entry, longer than 32 characters
    // The texts of the parameters window, four characters a slot.
    SetTextSlots(105, S("G65"));
    // The blanks around the name are deliberate input: the expected heading line ends right after
    // the name. The ten characters fill slots 113 to 115 as "  ОО", "О Га" and "з ", and slots 116
    // to 120 become empty.
    SetTextSlots(113, S("  ООО Газ "));
    SetTextSlots(121, S("Нитка 1"));
    SetTextSlots(129, S("150"));
    auto& sh = ctx().Part<shell::Hooks>();
    sh.ContractHourText = [this] { return cor().Text(p::MaskEdit3); };
    sh.ContractDayText = [] { return QStringLiteral("1"); };
    sh.CorNumKnown = [] { return true; };
    SetCorrector(QStringLiteral("КМ-2"), QStringLiteral("1234"));
    cor().SetText(p::MaskEdit3, QStringLiteral("10:00"));
    rec().SetRadio(R::RadioButton_Report);
    rec().SetChecked(R::CheckBox_Parameter, false);
    rec().SetChecked(R::CheckBox1, false);
    // The returned closure keeps the bare pointer, not a copy of the text, so it must be given
    // string literals or other text that outlives the hooks.
    auto mark = [this](const char* text) { return [this, text] { reports::WrRepLine(ctx(), S(text)); }; };
    auto& hooks = ctx().Part<reports::CorReportHooks>();
    hooks.PrAlarmTitle = mark("ALARM TITLE");
    hooks.PrAlarmTabRows = mark("ALARM ROWS");
    hooks.PrDayVolHeadShort = mark("SHORT DAY HEAD");
    hooks.PrDayPresHead = mark("PRESSURE HEAD");
    // No expected report contains this mark, so a call of the hook during a run that is compared
    // in full would make that test fail.
    hooks.ProgParPLH = [this](quint8) { reports::WrRepLine(ctx(), S("PLH LAYOUT")); };
    // Prints the number held in the state at the moment of the call. The expected "VSTD END" lines
    // therefore check both the computed total and that it was set before this hook ran.
    ctx().Part<reports::BdReportHooks>().PrVstdEndValue = [this] {
      reports::WrRepLine(ctx(), S("VSTD END ") + QString::number(ctx().Part<reports::CorReportState>().VstdEndVal, 'f', 2));
    };
    // One row is left as the header, so Add() puts the first record in row 1. Sixteen columns hold
    // the row number and the fifteen cells of the longest records below.
    for (const char* g : {"StringGrid6", "StringGrid2", "StringGrid1", "StringGrid3"}) {
      cor().Grid(QString::fromLatin1(g)).SetColCount(16);
      cor().Grid(QString::fromLatin1(g)).SetRowCount(1);
    }
    // The position of the letter inside the three-character mark matters: "И" in the middle gives
    // a star in the И column, and "В" in third place, as in the next record, one in the В column.
    // The meter value 5100.5 is also the starting reading of a day report for 02.03.2024.
    Add("StringGrid1", {S("01.03.2024"), S("10:00"), S("100.5"), S("90.25"), S("1"), S("0.5"), S("1.200"), S("5.50"),
                        S("0.98"), S("1.1"), S("5100.5"), S(" И "), QString(), QString(), S("--")});
    // This day's averages 1.400 and 6.50 stay out of the expected monthly total row, which shows
    // 1.200 and 5.50, the values of the first day alone. Its 5300.5 and 8000 are the closing
    // values of the general month report.
    Add("StringGrid1", {S("02.03.2024"), S("10:00"), S("200"), S("180"), S("0"), S("0"), S("1.400"), S("6.50"),
                        S("*****"), S("1.2"), S("5300.5"), S("  В"), QString(), QString(), S("8000")});
    // A record just past the end of March. Its large values make a wrong month boundary visible:
    // counting it would raise the working volume from 300.50 to 1299.50 and change the closing
    // meter reading to 9999.
    Add("StringGrid1", {S("01.04.2024"), S("10:00"), S("999"), S("999"), S("0"), S("0"), S("1"), S("1"), S("1"),
                        S("1"), S("9999"), S("   "), QString(), QString(), S("--")});
    // February supplies the previous month's line, 3000+10=3010.00 and 2800+5=2805.00, and the
    // opening values of March: meter 45000.5 and standard total 70000.
    Add("StringGrid3", {S("01.02.2024"), S("10:00"), S("3000"), S("2800"), S("10"), S("5"), S("1"), S("1"), S("1"),
                        S("1"), S("45000.5"), S("   "), QString(), QString(), S("70000")});
    // The March record must exist for a March report to start, but its volumes of 1 appear in no
    // expected total; those come from the daily or hourly rows.
    Add("StringGrid3", {S("01.03.2024"), S("10:00"), S("1"), S("1"), S("0"), S("0"), S("1"), S("1"), S("1"), S("1"),
                        S("1"), S("   "), QString(), QString(), S("--")});
    // The two hours of 01.03 add up to 1.5+2.5=4.00 working and 1.25+2.25=3.50 standard volume,
    // with averages (2+4)/2=3.000 and (10+20)/2=15.00. These records carry no meter reading, so a
    // report from hours has to compute the closing one.
    Add("StringGrid6", {S("01.03.2024"), S("10:00"), S("1.5"), S("1.25"), S("0"), S("0"), S("2"), S("10"), S("0.98"),
                        S("1.1"), S("   ")});
    Add("StringGrid6", {S("01.03.2024"), S("11:00"), S("2.5"), S("2.25"), S("0.5"), S("0.25"), S("4"), S("20"),
                        S("0.98"), S("1.1"), S(" И ")});
    Add("StringGrid6", {S("02.03.2024"), S("12:00"), S("3"), S("2.5"), S("0"), S("0"), S("3"), S("15"), S("0.98"),
                        S("1.1"), S("   ")});
    Add("StringGrid2", {S("02.03.2024"), S("11:00"), S("Оператор"), S("Плотность"), S("0.68"), S("0.70")});
  }
  // Converting to Cp1251 before cutting makes one byte one character, so four bytes are four
  // characters; cutting UTF-8 would split Cyrillic letters. Eight entries are written even for
  // short text: mid() past the end gives an empty array, which clears the rest.
  void SetTextSlots(int first, const QString& text) {
    const QByteArray bytes = shell::ToCp1251(text);
    for (int i = 0; i < 8; ++i) ctx().Part<p::ParamState>().ParamTable[first + i] = bytes.mid(4 * i, 4);
  }
  // Appends one record below the existing rows. Column 0 receives the row number, so the first
  // given cell lands in column 1, where the date is expected.
  void Add(const char* grid, const QStringList& cells) {
    shell::GridModel& g = cor().Grid(QString::fromLatin1(grid));
    const int row = g.RowCount();
    g.SetRowCount(row + 1);
    g.SetRowTexts(row, QStringList{QString::number(row)} + cells);
  }
  // A preview run from the report window's menu, through the progress window's timers.
  void Run(R::Id kind, R::Id content, const char* date) {
    // The same date is used for both ends of the period; a month report takes its month from it,
    // so 15.03.2024 gives 03.2024. The check below reads the first opened window, so a test that
    // calls this again must clear the opened list first. A failed assertion leaves this helper but
    // not the test that called it.
    rec().SetRadio(kind);
    rec().SetRadio(content);
    rec().SetText(R::DatePickerBeg, S(date));
    rec().SetText(R::DatePickerEnd, S(date));
    reports::ShowWaitPr(ctx(), 1);
    ASSERT_EQ(home.ui().opened.value(0), QStringLiteral("TWaitPr:1"));
    ASSERT_TRUE(vclock->RunUntil([this] { return !ctx().Part<W>().open; }, 2000));
  }
  // Each written line ends with CR LF, so the split yields an empty piece after the last one,
  // which is dropped. An empty file gives an empty list.
  QStringList Lines() {
    QStringList lines = shell::FromCp1251(home.Read(QStringLiteral("RepDay"))).split(QStringLiteral("\r\n"));
    lines.removeLast();
    return lines;
  }
  // The heading of the report: enterprise, contracted load, the report kind lines, the
  // corrector and the meter.
  static QStringList Heading(const QStringList& kindLines) {
    return QStringList{
               B(32) + S("ООО Газ"),
               S("           (название предприятия, на котором расположен корректор)"),
               QString(),
               S("Договорные обязательства Qст.у (м.куб/час) 150"),
               QString(),
               QString(),
           } +
           kindLines +
           QStringList{
               QString(),
               S("Корректор КМ-2        001234         Трубопровод Нитка 1"),
               S("                   (зав.ном.)                    (имя  нитки)"),
               QString(),
               S("Счетчик  газа    G65  0000778"),  // the meter number as the parameters window shows it
               B(21) + S("(зав.ном.)"),  // 17 + 3 + 11 = 31 wide, under the serial
               QString(),
           };
  }
  // Warnings stand between the title line and the heading proper. The title names the general
  // content, so a test of another content replaces element 0 of the result.
  static QStringList MonthHeading(const QStringList& warnings) {
    return QStringList{S("/месячный отчет *общий* за 03.2024 Составлен:02.04.2024 10:15:30/")} + warnings +
           Heading({S("                           МЕСЯЧНЫЙ ОТЧЕТ"), QString(),
                    S("         ЗА МЕСЯЦ  : 03.2024    Составлен  02.04.2024   10:15:30")}) +
           QStringList{
               // the previous month from the monthly row of February
               S("Объем за прошлый месяц     | Vраб.+Vраб.авр. =3000+10=3010.00"),
               S("(м.куб.)                   | Vст.у+Vст.у.авр.=2800+5=2805.00"),
               QString(),
               S("Показания счетчика на начало месяца  - 45000.5(м.куб)"),
               QString(),
           };
  }
  // The top rule is 102 wide, like the table rows: eleven cells of 90 characters in total and
  // twelve bars. The last rule reaches the same width with 100 dashes between two bars.
  static QStringList DailyHeader() {
    return {
        S("                        Суточные данные"),
        QString(),
        Dash(102),
        S("| Дата     |Объем газа раб.      |Объем газа авр.      |Vст.у+     |Vст.у+     |Среднее значение |И|В|"),
        S("|          |-------------------------------------------|Vст.у.авр. |Vст.у.авр. |-----------------| | |"),
        S("|          |при р.у.  |при ст.у. |при р.у.  |при ст.у. |за день    |нарастающим|давл. абс|тем-ри | | |"),
        S("|          |м.куб     |м.куб     | м.куб    |м.куб     |           |итогом     |кгс/см2  |град.С | | |"),
        QStringLiteral("|") + Dash(100) + QStringLiteral("|"),
    };
  }
  static QStringList Interventions() {
    return QStringList{
               QString(),
               S("                          Сообщения о вмешательстве операторов"),
               QString(),
               Dash(94),
               S("| Дата     |Время|   Кто    |     Название измененного      |            Значение             |"),
               S("|          |     |          |                               |---------------------------------|"),
               S("|          |     |          |     параметра                 |  предыдущее    |      новое     |"),
               Dash(94),
               S("|02.03.2024|11:00|Оператор  |Плотность                      |0.68            |0.70            |"),
           } +
           QStringList{QStringLiteral("|") + Dash(93) + QStringLiteral("|")};
  }
  // The closing line is the part that differs between month and day reports, so the caller passes
  // it.
  static QStringList Footer(const char* end) {
    return {
        QString(),
        S("Представитель поставщика  ______________________________"),
        QString(),
        S("Представитель потребителя ______________________________"),
        QString(),
        S(end),
        QString(),
        S("    ______________________________________________________________________"),
        S("      Примечание - В отчете: р.у.- рабочие условия,ст.у.-стандартные условия"),
        S("                             В - внешт. ситуац. , И - вмешат. опер."),
    };
  }

  // Not owned: it points to the clock handed to the context in SetUp().
  testsupport::VirtualClock* vclock = nullptr;
};

TEST_F(CorReport, GeneralMonthFromTheDailyArchive) {
  // The running total adds normal and emergency standard volumes: 90.25+0.5=90.75 for the first
  // day, then 90.75+180=270.75. In the total row a mark is set when either day has it, so both
  // columns show a star.
  Run(R::RadioButton2, R::RadioButton7, "15.03.2024");
  const QStringList golden =
      MonthHeading({}) + DailyHeader() +
      WithRules({
          S("|01.03.2024|100.5     |90.25     |1         |0.5       |90.75      |90.75      |1.200    |5.50   |*|-|"),
          S("|02.03.2024|200       |180       |0         |0         |180.00     |270.75     |1.400    |6.50   |-|*|"),
          S("| Итого :  |300.50    |270.25    |1.00      |0.50      |270.75     |   ---     |1.200    |5.50   |*|*|"),
      }) +
      Interventions() + QStringList{S("ALARM TITLE"), S("ALARM ROWS")} +
      QStringList{
          QString(),
          S("Показания счетчика на конец - 5300.5(м.куб.)"),  // the last daily row's meter
          S("VSTD END 8000.00"),                              // the last daily row's total
          S("Итого за месяц   - Vсум.раб. (м.куб.) = Vраб.+Vраб.авр.  =300.50+1.00=301.50"),
          S("Итого за месяц   - Vсум.ст.у.(м.куб ) = Vст.у+Vст.у.авр. =270.25+0.50=270.75"),
      } +
      Footer("           Конец месячного отчета за  03.2024г.");
  EXPECT_EQ(Lines(), golden);
  EXPECT_EQ(rec().RichEdit1Lines.Lines().size(), golden.size()) << "the preview shows the report";
  // The run must leave the contract hour text and the long parameter entry as it found them, since
  // both belong to the parameters and not to the report.
  EXPECT_EQ(cor().Text(p::MaskEdit3), QStringLiteral("10:00"));
  EXPECT_EQ(ctx().Part<p::ParamState>().ParamTable[140], QByteArray(64, 'x')) << "the whole entry is given back";
  EXPECT_FALSE(ctx().Part<W>().Visible(W::Gauge_StepPrn));
}

TEST_F(CorReport, MonthWithTotalsFromTheHourlyArchive) {
  // Set before the run because it switches the source of the daily rows: 01.03 becomes 4.00 from
  // its hours instead of the 100.5 of the daily record, and a warning line joins the heading.
  ctx().Part<reports::PageSetupState>().RepTotalsByHour = 1;
  Run(R::RadioButton2, R::RadioButton3, "15.03.2024");
  QStringList heading = MonthHeading({S("Внимание!!! Расчет по часовому архиву")});
  heading[0] = S("/месячный отчет *данные* за 03.2024 Составлен:02.04.2024 10:15:30/");
  // The averages in the total row do not tell how they are weighted: the mean of the two days,
  // (3+3)/2, and that of the three hours, (2+4+3)/3, are both 3.000. Use other input to check a
  // change there.
  const QStringList golden =
      heading + DailyHeader() +
      WithRules({
          S("|01.03.2024|4.00      |3.50      |0.50      |0.25      |3.75       |3.75       |3.000    |15.00  |*|-|"),
          S("|02.03.2024|3.00      |2.50      |0.00      |0.00      |2.50       |6.25       |3.000    |15.00  |-|-|"),
          S("| Итого :  |7.00      |6.00      |0.50      |0.25      |6.25       |   ---     |3.000    |15.00  |*|-|"),
      }) +
      QStringList{
          QString(),
          S("Показания счетчика на конец - 45008.00(м.куб.)"),  // 45000.5 at the start + 7 + 0.5
          S("VSTD END 70006.25"),                              // 70000 at the start + 6 + 0.25
          S("Итого за месяц   - Vсум.раб. (м.куб.) = Vраб.+Vраб.авр.  =7.00+0.50=7.50"),
          S("Итого за месяц   - Vсум.ст.у.(м.куб ) = Vст.у+Vст.у.авр. =6.00+0.25=6.25"),
      } +
      Footer("           Конец месячного отчета за  03.2024г.");
  EXPECT_EQ(Lines(), golden);
}

TEST_F(CorReport, DayWithOnlyInterventionsHasNoSummary) {
  // The previous day's line and the opening meter reading both come from the daily record of
  // 01.03. Choosing interventions leaves out the volume table, the alarm marks and the closing
  // totals, while the heading and footer remain.
  Run(R::RadioButton1, R::RadioButton5, "02.03.2024");
  const QStringList golden =
      QStringList{S("/суточный отчет *вмешат. опер.* за 02.03.2024 г. Составлен:02.04.2024 10:15:30/")} +
      Heading({S("                           СУТОЧНЫЙ ОТЧЕТ"), QString(),
               S("        ЗА СУТКИ : 02.03.2024 г.    Составлен  02.04.2024   10:15:30")}) +
      QStringList{
          S("Объем за прошлый день      | Vраб.+Vраб.авр. =100.5+1=101.50"),
          S("(м.куб.)                   | Vст.у+Vст.у.авр.=90.25+0.5=90.75"),
          QString(),
          S("Показания счетчика на начало 02.03.2024 - 5100.5(м.куб)"),
          QString(),
      } +
      Interventions() + Footer("           Конец суточного отчета за 02.03.2024г.");
  EXPECT_EQ(Lines(), golden);
}

TEST_F(CorReport, TheMeterAtTheEndIsComputedWhenAsked) {
  // With this option off, the general month report closes with the 5300.5 stored in the last daily
  // record; with it on, the reading is the month's opening value plus its working and emergency
  // volumes.
  rec().SetChecked(R::chItogVmVstd, true);
  Run(R::RadioButton2, R::RadioButton3, "15.03.2024");
  const QStringList lines = Lines();
  EXPECT_TRUE(lines.contains(S("Показания счетчика на конец - 45302.00(м.куб.)")));  // 45000.5 + 300.5 + 1
  EXPECT_TRUE(lines.contains(S("VSTD END 70270.75")));                              // 70000 + 270.25 + 0.5
}

// The meter and total standard volume texts of a month run do not reach a later day run.
TEST_F(CorReport, ASecondRunTakesNothingOfTheFirst) {
  Run(R::RadioButton2, R::RadioButton7, "15.03.2024");
  // Run() expects the progress window as the first entry, and the entry of the first run would
  // satisfy that check even if the second window never opened.
  home.ui().opened.clear();
  Run(R::RadioButton1, R::RadioButton3, "02.03.2024");
  const QStringList lines = Lines();
  // The totals use the daily record's 200, not the 3 of that day's one hourly record. The standard
  // total starts from 0 because the record of 01.03 holds "--" there; a value kept from the month
  // run would show up in the next check.
  EXPECT_TRUE(lines.contains(S("Показания счетчика на конец - 5300.50(м.куб.)")));  // 5100.5 + 200 + 0
  EXPECT_TRUE(lines.contains(S("VSTD END 180.00")));                               // 0 + 180 + 0
  EXPECT_TRUE(lines.contains(S("Итого за день    - Vсум.раб. (м.куб.) = Vраб.+Vраб.авр.  =200.00+0.00=200.00")));
}

TEST_F(CorReport, EditionsWithoutSummaryOrWithoutTheStandardLine) {
  struct Case {
    quint8 edition;
    bool working, standard;
  };
  const Case cases[] = {{6, false, false}, {3, true, false}, {5, true, false}, {0, true, true}};
  for (const Case& c : cases) {
    // The cast makes the trace print a number; a quint8 would be streamed as a character.
    SCOPED_TRACE(int(c.edition));
    home.ui().opened.clear();
    ctx().shell.ProgEdition = c.edition;
    Run(R::RadioButton2, R::RadioButton3, "15.03.2024");
    // Joining the lines allows a search for the beginning of a line, whereas contains() on the
    // list would need the whole line. The checks for missing text also rely on every run starting
    // a fresh file, since the editions share one context.
    const QString text = Lines().join('\n');
    EXPECT_EQ(text.contains(S("Итого за месяц   - Vсум.раб.")), c.working);
    EXPECT_EQ(text.contains(S("Итого за месяц   - Vсум.ст.у.")), c.standard);
    EXPECT_EQ(text.contains(S("Показания счетчика на конец")), c.working);
    EXPECT_EQ(text.contains(S("SHORT DAY HEAD")), c.edition == 3 || c.edition == 5);
    EXPECT_EQ(text.contains(S("PRESSURE HEAD")), c.edition == 6);
  }
}

TEST_F(CorReport, AMonthWithoutAMonthlyRecordDoesNotStart) {
  // Two rows are the header and February, so the March record is cut off. The refusal must come
  // before the progress window opens, which is why the opened list stays empty and a message
  // appears instead.
  cor().Grid(QStringLiteral("StringGrid3")).SetRowCount(2);  // February only
  rec().SetRadio(R::RadioButton2);
  rec().SetText(R::DatePickerBeg, S("15.03.2024"));
  rec().SetText(R::DatePickerEnd, S("15.03.2024"));
  reports::ShowWaitPr(ctx(), 1);
  EXPECT_TRUE(home.ui().opened.isEmpty());
  EXPECT_EQ(messages().value(0), QStringLiteral(u"В АРХИВЕ НЕТ ИНФОРМАЦИИ"));
}

// A statistics report from the database: F10 pressed while the slow daily statistics run.
TEST_F(CorReport, F10DuringARunLeavesAnEmptyPreview) {
  rec().SetChecked(R::CheckBox_PrintBD, true);
  rec().SetRadio(R::RadioButton_StatD);
  rec().SetRadio(R::RadioButton_Cor);
  rec().SetRadio(R::RadioButton_SumDay);
  rec().SetRadio(R::RadioButton2);
  auto& bd = ctx().Part<reports::BdReportHooks>();
  bool ran = false;
  // The closure refers to a local variable, which is sound because the run ends inside this test.
  // Pressing the key from within the builder reproduces a stop that arrives after a row has been
  // written; the builder still reports success, so the empty preview is due to the stop.
  bd.PrStatDayArc = [this, &ran] {
    reports::WrRepLine(ctx(), S("STAT ROW"));
    reports::WaitPrKey(ctx(), Qt::Key_F10);  // the key reaches the window while the builder pumps
    ran = true;
    return true;
  };
  rec().SetText(R::DatePickerBeg, S("15.03.2024"));
  rec().SetText(R::DatePickerEnd, S("15.03.2024"));
  // The report file must be open before the progress window starts, because this path calls
  // OpenWaitPr() directly instead of going through ShowWaitPr().
  ASSERT_EQ(reports::OpenReport(ctx()), 1);  // as the database preparation does
  ctx().Part<reports::ReportState>().RepOutMode = 1;
  reports::OpenWaitPr(ctx(), 1);
  ASSERT_TRUE(vclock->RunUntil([this] { return !ctx().Part<W>().open; }, 2000));
  EXPECT_TRUE(ran);
  EXPECT_EQ(Lines().value(0), S("**ПРОТОКОЛ - /Стат.данные/месяц/корректор/суточный архив/"));
  EXPECT_TRUE(rec().RichEdit1Lines.Lines().isEmpty());
  // The stop request must be cleared when the run ends, or it would carry over into the next one.
  EXPECT_EQ(ctx().Part<reports::ReportState>().RepStopFlag, 0);
}

TEST_F(CorReport, StopKeysAndTheStopButton) {
  // A reference to the live flag, so the test can read it after each action and clear it by hand
  // between them.
  auto& flag = ctx().Part<reports::ReportState>().RepStopFlag;
  reports::WaitPrKey(ctx(), Qt::Key_A);
  EXPECT_EQ(flag, 0);
  reports::WaitPrKey(ctx(), Qt::Key_Space);
  EXPECT_EQ(flag, 1);
  flag = 0;
  ctx().Part<W>().SetVisible(W::Label_Stop, false);
  reports::WaitPrKey(ctx(), Qt::Key_F10);
  EXPECT_EQ(flag, 0) << "no stop while the hint is hidden";
  home.ui().confirmAnswer = false;
  // The hint is still hidden here, yet the button can stop the run: its click depends on the
  // answer to the question, not on the label. A refusal leaves the flag at 0, and both clicks must
  // have asked.
  reports::WaitPrExitClick(ctx());
  EXPECT_EQ(flag, 0);
  home.ui().confirmAnswer = true;
  reports::WaitPrExitClick(ctx());
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(home.ui().questions, (QStringList{S("Остановить?"), S("Остановить?")}));
}

// The group alarm table after the mask window was left: its rows, or the no-record line.
TEST_F(CorReport, TheGroupAlarmTableEndsTheRun) {
  auto& bd = ctx().Part<reports::BdReportHooks>();
  auto& s = ctx().Part<reports::CorReportState>();
  bool wrote = false;
  bd.PrGrAlarmHead = [this] { reports::WrRepLine(ctx(), S("GROUP HEAD")); };
  // Setting GrAlarmAnyRec is what tells the run that rows exist; without it the no-record line is
  // expected. The flag wrote is captured by reference so that the loop below can switch the
  // behaviour between runs.
  bd.StepGrAlarmRep = [this, &s, &wrote] {
    if (!wrote) return;
    reports::WrRepLine(ctx(), S("GROUP ROW"));
    s.GrAlarmAnyRec = 1;
  };
  bd.BuildRepTitleBD = [this] { reports::WrRepLine(ctx(), S("DB TITLE")); };
  ctx().Part<reports::CorReportHooks>().PrGrAlarmLegend = [this] { reports::WrRepLine(ctx(), S("LEGEND")); };
  rec().SetRadio(R::RadioButton_StatD);
  rec().SetText(R::DatePickerBeg, S("15.03.2024"));
  rec().SetText(R::DatePickerEnd, S("15.03.2024"));
  for (bool rows : {false, true}) {
    SCOPED_TRACE(rows);
    wrote = rows;
    ASSERT_EQ(reports::OpenReport(ctx()), 1);
    ctx().Part<reports::ReportState>().RepOutMode = 1;
    // Builds the state of a window already open, in place of OpenWaitPr(). The reset comes first
    // so that it does not undo the settings after it, and the initial timer is disabled so that
    // the run enters at the group alarm step.
    ctx().Part<W>().Reset();
    ctx().Part<W>().open = true;
    ctx().Part<W>().SetEnabled(W::TimerInit, false);
    reports::EnableWaitPrTimer(ctx(), W::tAlarmGr, true);
    ASSERT_TRUE(vclock->RunUntil([this] { return !ctx().Part<W>().open; }, 2000));
    EXPECT_EQ(Lines(), (QStringList{S("LEGEND"), S("GROUP HEAD"), rows ? S("GROUP ROW") : S(" **записей не было**"),
                                    QString(), S("DB TITLE")}));
  }
}

// The list and poll protocol kinds: their title, then output only when the builder wrote.
TEST_F(CorReport, DatabaseListsAndProtocolsEndByTheirBuilder) {
  auto& bd = ctx().Part<reports::BdReportHooks>();
  bool wrote = false;
  bd.PrBdDeviceList = [&wrote] { return wrote; };
  bd.PrPollProtocol = [&wrote] { return wrote; };
  bd.PrProtTitle = [this] { reports::WrRepLine(ctx(), S("PROT TITLE")); };
  struct Case {
    const char* name;
    R::Id kind, subject;
    bool wrote;
    const char* first;
  };
  // For the lists the subject selects the title, while the poll protocol takes its title from the
  // hook. The two cases with nothing written check that the title still reaches the file.
  const Case cases[] = {
      {"all correctors", R::RadioButton_Index, R::RadioButton_Cor, true, "**ПРОТОКОЛ  - /Перечень/все корректора БД/"},
      {"group", R::RadioButton_Index, R::RadioButton_Group, true, "**ПРОТОКОЛ  - /Перечень/группа корректоров/"},
      {"gas, nothing listed", R::RadioButton_Index, R::RadioButton_Gas, false, "**ПРОТОКОЛ  - /Перечень/газ/"},
      {"poll protocol", R::RadioButton_Quest, R::RadioButton_Gas, true, "PROT TITLE"},
      {"empty poll protocol", R::RadioButton_Quest, R::RadioButton_Gas, false, "PROT TITLE"},
  };
  rec().SetChecked(R::CheckBox_PrintBD, true);
  rec().SetRadio(R::RadioButton_TimeQuest);
  rec().SetText(R::DatePickerBeg, S("15.03.2024"));
  rec().SetText(R::DatePickerEnd, S("15.03.2024"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    rec().SetRadio(c.kind);
    rec().SetRadio(c.subject);
    wrote = c.wrote;
    // Lines left in the preview by an earlier case would make a case that writes nothing look as
    // if it had produced output.
    rec().RichEdit1Lines.Clear();
    ASSERT_EQ(reports::OpenReport(ctx()), 1);
    ctx().Part<reports::ReportState>().RepOutMode = 1;
    reports::OpenWaitPr(ctx(), 1);
    ASSERT_TRUE(vclock->RunUntil([this] { return !ctx().Part<W>().open; }, 2000));
    EXPECT_EQ(Lines().value(0), S(c.first));
    // The file holds a title in both outcomes, so the builder's return value, not the file's
    // content, decides whether the preview is filled. The file must be closed either way.
    EXPECT_EQ(rec().RichEdit1Lines.Lines().isEmpty(), !c.wrote);
    EXPECT_EQ(ctx().shell.RepFileOpen, 0);
  }
}

TEST_F(CorReport, ThePeriodWordOfTheChosenKind) {
  const std::pair<R::Id, const char*> cases[] = {{R::RadioButton2, "x/месяц"},
                                                 {R::RadioButton1, "x/сутки"},
                                                 {R::RadioButton6, "x/период"},
                                                 {R::RadioButton8, "x"}};
  // The fourth kind has no period word, so the text must come back unchanged.
  for (const auto& [kind, text] : cases) {
    rec().SetRadio(kind);
    EXPECT_EQ(reports::AddRepPeriodSuffix(ctx(), QStringLiteral("x")), S(text));
  }
  // The interface language stays at 2 here, so the changed word shows that the suffix follows the
  // report's own language setting.
  ctx().Part<reports::PageSetupState>().LangRep = 1;
  rec().SetRadio(R::RadioButton1);
  EXPECT_EQ(reports::AddRepPeriodSuffix(ctx(), QStringLiteral("x")), S("x/доба"));
}

}  // namespace
