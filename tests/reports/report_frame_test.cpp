/*
 * Checks the frame of a printed report: title line, heading with its warnings, parameter block,
 * footer and device heading, and the parameters taken over from the daily archive. Printing tests
 * set controls and flags, call Open, run the print function and compare the text that Lines reads
 * back from the report file. The clock is fixed and the parts printed elsewhere are replaced by
 * hooks, so whole outputs can be compared line by line. The last tests work on the parameter table
 * and the hexadecimal service cells without printing.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <cstring>

#include "archives/classic/alarm_codes.h"
#include "link/classic_link.h"
#include "params/param_state.h"
#include "reports/cor_report_hooks.h"
#include "reports/param_block.h"
#include "reports/param_save.h"
#include "reports/report_footer.h"
#include "reports/report_heading.h"
#include "reports/report_hooks.h"
#include "reports/report_run.h"
#include "reports_fixture.h"
#include "shell/clock.h"
#include "shell/hooks.h"
#include "shell/report_file.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
QString B(int n) { return QString(n, QLatin1Char(' ')); }

// A Russian month report of an older corrector on 02.04.2024 10:15:30; the previous volumes
// stand as one marked line.
class ReportFrame : public ReportsTest {
 protected:
  void SetUp() override {
    // This sets the language of the program; reports also have LangRep, and the tests for other
    // languages set both.
    ctx().shell.LangUI = 2;
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 4, 2), QTime(10, 15, 30))));
    // With all archives marked as read the heading starts without a warning. A test clears a
    // single flag to get one.
    ctx().Part<devlink::ClassicLink>().ArcPresentCor.fill(1);
    ctx().Part<reports::CorReportHooks>().PrPrevVolumes = [this](quint8 decimals) {
      reports::WrRepLine(ctx(), QStringLiteral("PREV ") + QString::number(decimals));
    };
    // Headings print this number padded to six digits, as 001234.
    SetCorrector(QStringLiteral("КМ-2"), QStringLiteral("1234"));
    // RadioButton1, 2 and 6 choose a day, a month and a free period; RadioButton7 and 5 choose the
    // kind of report named between the asterisks in the title line.
    rec().SetRadio(R::RadioButton2);
    rec().SetRadio(R::RadioButton7);
    rec().SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
    rec().SetText(R::DatePickerEnd, QStringLiteral("05.03.2024"));
    rec().SetChecked(R::CheckBox_Parameter, false);
    rec().SetChecked(R::CheckBox1, false);
    for (p::Ctl id : {p::LabeledEdit29, p::LabeledEdit28, p::LabeledEdit12, p::ComboBox2, p::LabeledEdit10})
      cor().SetText(id, QString());
  }
  // A fatal failure here leaves only Open, not the test that called it, so the checks after it
  // still run.
  void Open() { ASSERT_EQ(reports::OpenReport(ctx()), 1); }
  QStringList Lines() {
    // The file must be closed before it is read, so nothing can be printed after Lines until the
    // next Open, which starts the report over.
    shell::CloseRepFile(ctx());
    const QByteArray bytes = home.Read(QStringLiteral("RepDay"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = shell::FromCp1251(bytes).split(QStringLiteral("\r\n"));
    // The text ends with CR LF, so the split leaves an empty string after the last line. It is
    // dropped to let indexes and counts match printed lines.
    lines.removeLast();
    return lines;
  }
};

TEST_F(ReportFrame, MonthHeadingAsTheRulesGiveIt) {
  ctx().Part<devlink::ClassicLink>().ArcPresentCor[5] = 0;
  ctx().Part<reports::PageSetupState>().RepTotalsByHour = 1;
  // The blanks around the name are trimmed before it is centred, so 7 characters count and not 10.
  cor().SetText(p::LabeledEdit29, QStringLiteral("  ООО Газ "));
  cor().SetText(p::LabeledEdit12, QStringLiteral("150"));
  cor().SetText(p::LabeledEdit28, QStringLiteral("Нитка 1"));
  cor().SetText(p::ComboBox2, QStringLiteral("G65"));
  cor().SetText(p::LabeledEdit10, QStringLiteral("778"));
  Open();
  reports::PrRepTitleLine(ctx());
  reports::PrCorRepHead(ctx());
  const QStringList golden = {
      S("/месячный отчет *общий* за 03.2024 Составлен:02.04.2024 10:15:30/"),
      S("Внимание!!! Не было чтения архива аварий"),
      S("Внимание!!! Расчет по часовому архиву"),
      B(32) + S("ООО Газ"),  // (70 - 7) / 2 = 31.5 rounds up
      S("           (название предприятия, на котором расположен корректор)"),
      QString(),
      S("Договорные обязательства Qст.у (м.куб/час) 150"),
      QString(),
      QString(),
      S("                           МЕСЯЧНЫЙ ОТЧЕТ"),
      QString(),
      S("         ЗА МЕСЯЦ  : 03.2024    Составлен  02.04.2024   10:15:30"),
      QString(),
      S("Корректор КМ-2        001234         Трубопровод Нитка 1"),
      S("                   (зав.ном.)                    (имя  нитки)"),
      QString(),
      S("Счетчик  газа    G65  778"),
      B(21) + S("(зав.ном.)"),  // under "778": 17 + 3 + 11 = 31 wide
      QString(),
  };
  EXPECT_EQ(Lines(), golden);
}

TEST_F(ReportFrame, WarningsFollowTheArchivesNotReadAndThePeriod) {
  // Each case has one archive missing; the index is its place in ArcPresentCor. Index 3 warns in
  // month and period reports, index 2 in the day report. A newer corrector, or data from the
  // database, silences the warning about index 5.
  struct Case {
    const char* name;
    R::Id period;
    int missing;
    quint8 newer, fromDb;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {"interventions", R::RadioButton2, 6, 0, 0, "Внимание!!! Не было чтения архива вмешательств"},
      {"daily in a month", R::RadioButton2, 3, 0, 0, "Внимание!!! Не было чтения суточного архива"},
      {"daily in a period", R::RadioButton6, 3, 0, 0, "Внимание!!! Не было чтения суточного архива"},
      {"daily in a day", R::RadioButton1, 3, 0, 0, ""},
      {"hourly in a day", R::RadioButton1, 2, 0, 0, "Внимание!!! Не было чтения часового архив"},
      {"hourly in a month", R::RadioButton2, 2, 0, 0, ""},
      {"alarms of a newer corrector", R::RadioButton2, 5, 1, 0, ""},
      {"data from the database", R::RadioButton2, 5, 0, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& present = ctx().Part<devlink::ClassicLink>().ArcPresentCor;
    // Refilled on every pass, as the case before left its own flag at 0.
    present.fill(1);
    present[c.missing] = 0;
    ctx().Part<p::ModelProfile>().NewCorFlag = c.newer;
    state().BdReportFlag = c.fromDb;
    rec().SetRadio(c.period);
    Open();
    reports::PrCorRepHead(ctx());
    const QStringList lines = Lines();
    const bool empty = !*c.warning;
    // Without a warning the first line is the enterprise name. It is empty in this fixture and
    // centres to (70 - 0) / 2 = 35 blanks.
    EXPECT_EQ(lines.value(0), empty ? B(35) : S(c.warning));
  }
}

TEST_F(ReportFrame, EnterpriseIsCentredOnSeventyCharacters) {
  struct Case {
    int length, blanks;
  };
  // The indent is (70 - length) / 2 with halves rounded up and never below 1: 65 gives 2.5 and so
  // 3, 67 gives 1.5 and so 2, while 70 and 75 would give 0 or less and get 1.
  const Case cases[] = {{0, 35}, {65, 3}, {67, 2}, {68, 1}, {70, 1}, {75, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    cor().SetText(p::LabeledEdit29, QString(c.length, QChar(u'Я')));
    Open();
    reports::PrCorRepHead(ctx());
    const QStringList lines = Lines();
    EXPECT_EQ(lines.value(0), B(c.blanks) + QString(c.length, QChar(u'Я')));
    const QString caption = S("           (название предприятия, на котором расположен корректор)");
    // An empty name adds a line to write on, which moves the caption from the second line to the
    // third.
    if (c.length == 0)
      EXPECT_EQ(lines.mid(1, 2),
                QStringList({S("           ________________________________________________________"), caption}));
    else
      EXPECT_EQ(lines.value(1), caption);
  }
}

// The meter line and its caption in each report language: the caption is right-aligned to
// the length of the (counting) label and the meter type plus 11, so it stands under the serial.
TEST_F(ReportFrame, SerialCaptionStandsUnderTheSerialInEveryLanguage) {
  // The expected indent is written as a sum: the counted label width, 8 for the meter type, then
  // 11 less the 10 characters of the caption.
  struct Case {
    quint8 lang;
    const char* meter;
    int blanks;  // label + "РГ-К-250" + 11 - 10
    const char* caption;
  };
  // Language 1 counts 18 for a label that prints in 17 characters. Its caption therefore starts
  // after 27 characters, right at the first digit of the serial; in the other two languages it
  // starts one place before it.
  const Case cases[] = {
      {1, "Лічильник газу   РГ-К-250  0654321", 18 + 8 + 1, "(зав.ном.)"},
      {2, "Счетчик  газа    РГ-К-250  0654321", 17 + 8 + 1, "(зав.ном.)"},
      {3, "Gas meter    РГ-К-250  0654321", 13 + 8 + 1, "(fac.num.)"},
  };
  cor().SetText(p::ComboBox2, QStringLiteral("РГ-К-250"));
  cor().SetText(p::LabeledEdit10, QStringLiteral("0654321"));
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.lang));
    ctx().shell.LangUI = c.lang;
    ctx().Part<reports::PageSetupState>().LangRep = c.lang;
    Open();
    reports::PrCorRepHead(ctx());
    const QStringList lines = Lines();
    const qsizetype at = lines.indexOf(S(c.meter));
    // Fatal checks, because lines[at + 1] must exist before it is read; the whole output is shown
    // if the meter line is not found.
    ASSERT_GE(at, 0) << lines.join(QLatin1Char('|')).toStdString();
    ASSERT_LT(at + 1, lines.size());
    EXPECT_EQ(lines[at + 1], B(c.blanks) + S(c.caption));
  }
}

TEST_F(ReportFrame, ComplexIdentificationAndEnglishDayHeading) {
  ctx().shell.LangUI = 3;
  ctx().Part<reports::PageSetupState>().LangRep = 3;
  // With this profile entry set, the heading prints the complex and its factory number from
  // StaticText_JLR in place of the corrector and meter lines, so the number 1234 from SetUp does
  // not appear.
  ctx().Part<p::ModelProfile>().Set(9, true);
  rec().SetRadio(R::RadioButton1);
  rec().SetRadio(R::RadioButton5);
  cor().SetText(p::LabeledEdit29, QStringLiteral("Gas Co"));
  cor().SetText(p::LabeledEdit12, QStringLiteral("40"));
  // LabeledEdit28 is left empty by SetUp, which is why the pipeline name below is a line of
  // underscores.
  cor().SetText(p::ComboBox2, QStringLiteral("JLR"));
  cor().SetText(p::StaticText_JLR, QStringLiteral("9876"));
  Open();
  reports::PrRepTitleLine(ctx());
  reports::PrCorRepHead(ctx());
  const QStringList golden = {
      S("/daily report *oper. interv.* for 05.03.2024y. Compiled:02.04.2024 10:15:30/"),
      B(32) + S("Gas Co"),
      S("           (name of the enterprise where the complex is located)"),
      QString(),
      S("Contractual obligations Qst.c (m.cube/hour) 40"),
      QString(),
      QString(),
      S("                           DAILY REPORT"),
      QString(),
      S("        FOR DAY  : 05.03.2024 y.    Compiled  02.04.2024   10:15:30"),
      QString(),
      S("Complex   JLR    Factory number 9876"),
      QString(),
      S("Pipeline     ________________________"),
      S("                      (thread name)"),
      QString(),
  };
  EXPECT_EQ(Lines(), golden);
}

TEST_F(ReportFrame, ParameterBlockOfAnOlderCorrector) {
  rec().SetChecked(R::CheckBox_Parameter, true);
  auto& ps = ctx().Part<p::ParamState>();
  ps.PressUnitText = QStringLiteral("кгс/см2");
  // The size is given because the literal contains zero bytes, which would otherwise end it at
  // once. The third byte selects the method shown in the first row.
  ps.ParamTable[2] = QByteArray("\0\0\x01\0", 4);  // method 1, NX-19
  ps.ParamTable[62] = "2.5";
  // The texts all differ, so a value printed in the wrong place cannot pass unnoticed. ВКЛ. is the
  // one that is not copied as it stands: the block prints ВКЛЮЧЕНО.
  const std::pair<p::Ctl, const char*> values[] = {
      {p::LabeledEdit17, "1"},   {p::LabeledEdit25, "20"},  {p::MaskEdit3, "10:00"},   {p::LabeledEdit24, "1.0332"},
      {p::LabeledEdit20, "1.5"}, {p::LabeledEdit1, "0.68"}, {p::LabeledEdit5, "1.6"},  {p::LabeledEdit21, "6.0"},
      {p::LabeledEdit3, "0.9"},  {p::LabeledEdit6, "100"},  {p::LabeledEdit22, "-20"}, {p::LabeledEdit2, "0.3"},
      {p::ComboBox9, "10"},      {p::LabeledEdit23, "40"},  {p::LabeledEdit9, "5"},    {p::LabeledEdit8, "2"},
      {p::ComboBox10, "ОК"},     {p::LabeledEdit27, "15"},  {p::LabeledEdit26, "1.2"}, {p::LabeledEdit11, "24"},
      {p::ComboBox8, "ВКЛ."},
  };
  for (const auto& [id, text] : values) cor().SetText(id, S(text));
  Open();
  reports::PrCorParamBlock(ctx());
  // The left column is 27 wide: "Контрактные сутки  1" has 20 characters and gets 7 blanks. Rows
  // with nothing on the left start with the full 27. The pressure unit in the labels comes from
  // PressUnitText.
  const QStringList golden = {
      S("Контрактные сутки  1") + B(7) + S("| Tст.у.(град.С) ") + B(6) + S("20") + B(7) + S("| Метод      NX-19мод."),
      S("Контрактное время  10:00") + B(3) + S("| Рст.у.(кгс/см2)      1.0332") + B(3) + S("| Pmin(кгс/см2) 1.5"),
      S("Плотность(кг/м.куб)0.68") + B(4) + S("| Qmin р.у.(м.куб/час) 1.6") + B(6) + S("| Pmax(кгс/см2) 6.0"),
      S("Содерж. N2 (%)     0.9") + B(5) + S("| Qmax р.у.(м.куб/час) 100") + B(6) + S("| Tmin (град.С) -20"),
      S("Содерж. CO2 (%)    0.3") + B(5) + S("| К-во имп/м.куб       10") + B(7) + S("| Tmax (град.С) 40"),
      B(27) + S("| Qtrs р.у.(м.куб/час) 5") + B(8) + S("|"),
      B(27) + S("| Qtrn р.у.(м.куб/час) 2") + B(8) + S("|"),
      QString(),
      S("PREV 2"),
      QString(),
      S("Состояние датчиков           ОК"),
      S("Tconst (град.С)") + B(14) + S("15"),
      S("Pconst (кгс/см2)") + B(13) + S("1.2"),
      S("Vconst р.у.(м.куб/сут) ") + B(6) + S("24"),
      S("Qmin, при Q<Qmin ?           ВКЛЮЧЕНО"),
      S("Учет Qmin<Q<Qtrn % погрешности  2.5"),
      QString(),
  };
  EXPECT_EQ(Lines(), golden);
}

TEST_F(ReportFrame, WithoutTheParametersBoxOnlyThePreviousVolumes) {
  // Set to something other than the 2 seen in the parameter block, to show that the setting
  // reaches the hook.
  ctx().shell.VolDecimals = 3;
  Open();
  reports::PrCorParamBlock(ctx());
  EXPECT_EQ(Lines(), QStringList({S("PREV 3"), QString()}));
}

TEST_F(ReportFrame, FooterByPeriodAndEdition) {
  const QStringList signatures = {QString(), S("Представитель поставщика  ______________________________"), QString(),
                                  S("Представитель потребителя ______________________________")};
  const QString rule = S("    ______________________________________________________________________");
  const QStringList notes = {S("      Примечание - В отчете: р.у.- рабочие условия,ст.у.-стандартные условия"),
                             S("                             В - внешт. ситуац. , И - вмешат. опер.")};
  // The end date differs from the start so that the period footer shows both; the month footer
  // takes its month from the report dates and prints neither day.
  rec().SetText(R::DatePickerEnd, QStringLiteral("20.03.2024"));

  Open();
  shell::Call(ctx().Part<reports::ReportHooks>().PrRepFooter);  // the slot the run calls
  EXPECT_EQ(Lines(),
            signatures +
                QStringList({QString(), S("           Конец месячного отчета за  03.2024г."), QString(), rule}) +
                notes);

  rec().SetRadio(R::RadioButton6);
  // Edition and period change together here. The result has no signatures and no notes, just the
  // closing line for the period and the rule.
  ctx().shell.ProgEdition = 6;
  Open();
  reports::PrRepFooter(ctx());
  EXPECT_EQ(Lines(),
            QStringList({QString(), S("     Конец отчета за период c 05.03.2024г. по 20.03.2024г."), QString(), rule}));
}

TEST_F(ReportFrame, AlarmCodeLegendByCorrectorType) {
  int legends = 0;
  // The hook counts its calls, so the test can tell the legend printed through it from the list
  // that the footer writes itself.
  ctx().Part<reports::CorReportHooks>().PrAlarmCodeLegend = [&legends] { ++legends; };
  rec().SetChecked(R::CheckBox1, true);
  Open();
  reports::PrRepFooter(ctx());
  EXPECT_EQ(legends, 1);
  EXPECT_EQ(Lines().value(0), QString());

  // A newer corrector gets its codes from AlarmCodeListLines, 2 being the language set in SetUp.
  // The count staying at 1 proves that the hook was passed over.
  ctx().Part<p::ModelProfile>().NewCorFlag = 1;
  Open();
  reports::PrRepFooter(ctx());
  EXPECT_EQ(legends, 1);
  const QStringList lines = Lines();
  EXPECT_EQ(lines.mid(0, 20), archives::AlarmCodeListLines(2).mid(0, 20));
}

TEST_F(ReportFrame, DeviceHeadingOfEditionFive) {
  ctx().shell.ProgEdition = 5;
  QStringList called;
  auto& hooks = ctx().Part<reports::CorReportHooks>();
  // The three hooks write to one list, which fixes their order as well: W with its argument first,
  // the close last, and TSD not at all.
  hooks.PrShortParsW = [&called](quint8 full) { called << QStringLiteral("W") + QString::number(full); };
  hooks.PrShortParsTSD = [&called] { called << QStringLiteral("TSD"); };
  hooks.FinishReportPLH = [&called] { called << QStringLiteral("close"); };
  cor().SetText(p::lNameCorrTM, QStringLiteral("77"));
  cor().SetText(p::lOrg_TM, QStringLiteral("Газ"));
  cor().SetText(p::lNameMet, QStringLiteral("СГ-16"));
  Open();
  // Fields left empty print as 32 dashes, the number 77 is padded to six digits, and the time goes
  // without its seconds.
  reports::PrDevHead(ctx(), true);
  const QString dashes(32, QLatin1Char('-'));
  const QStringList golden = {
      QString(40, QLatin1Char('-')),
      S("Дата печати...............02.04.2024 / 10:15"),
      S("Зав.номер прибора.........000077"),
      S("Организация...............Газ"),
      S("Адрес.....................") + dashes,
      S("Лицевой счет..............") + dashes,
      S("Код ввода.................") + dashes,
      S("Название счетчика.........СГ-16"),
      S("           зав.ном........") + dashes,
      QString(),
  };
  EXPECT_EQ(Lines(), golden);
  EXPECT_EQ(called, QStringList({QStringLiteral("W1"), QStringLiteral("close")}));

  ctx().shell.LangUI = 3;
  ctx().Part<reports::PageSetupState>().LangRep = 3;
  Open();
  reports::PrDevInfoHead(ctx());
  // Here the values stand alone on their lines, without the labels and dots of PrDevHead.
  EXPECT_EQ(Lines().mid(1, 3), QStringList({S("02.04.2024 / 10:15"), S("000077"), S("Газ")}));
}

// Four hexadecimal groups: three floats (bytes in memory order) and the flag bytes.
QString ServiceCell(float a, float b, float c, const QByteArray& flags) {
  // Three floats make 12 bytes and the flags used here add 4: 16 bytes, or 32 hexadecimal
  // characters in four groups of 8.
  QByteArray bytes(12, '\0');
  std::memcpy(bytes.data(), &a, 4);
  std::memcpy(bytes.data() + 4, &b, 4);
  std::memcpy(bytes.data() + 8, &c, 4);
  return QString::fromLatin1((bytes + flags).toHex().toUpper());
}

TEST_F(ReportFrame, ParametersAtThePeriodStartComeFromTheDayBefore) {
  auto& sh = ctx().Part<shell::Hooks>();
  sh.ContractHourText = [] { return QStringLiteral("10:00"); };
  sh.ContractDayText = [] { return QStringLiteral("1"); };
  sh.CorNumKnown = [] { return true; };
  // A month report starts on the first of this month at the contract day and hour, 01.03.2024
  // 10:00. The row wanted is the day before, which in a leap year is 29.02.2024.
  state().RepDateBeg = QStringLiteral("05.03.2024");
  auto& ps = ctx().Part<p::ParamState>();
  ps.ParamTable[1] = "ABCD";
  ps.ParamTable[2] = "EF";
  ps.ParamTable[51] = "9";
  auto& grid = cor().Grid(QStringLiteral("StringGrid1"));
  grid.SetColCount(16);
  grid.SetRowCount(4);
  // A decoy with other values: taking the first row, or the 28th as the end of February, would put
  // 1, 2 and 3 into the table.
  grid.SetCell(1, 1, QStringLiteral("28.02.2024"));
  grid.SetCell(13, 1, ServiceCell(1, 2, 3, QByteArray("\x0A\x11\x22\x33", 4)));
  grid.SetCell(1, 2, QStringLiteral("29.02.2024"));  // the day before 01.03.2024 10:00
  grid.SetCell(13, 2, ServiceCell(0.6815f, 0.25f, -1.5f, QByteArray("\x0A\x31\x32\x02", 4)));
  // Saved before the load, since the load overwrites entries in place and RestoreParamTable is the
  // way back after the report.
  reports::SaveParamTable(ctx());
  reports::LoadParamsFromDaily(ctx());
  // The floats of groups 1 to 3 land in entries 51 to 53 as short decimal text, without the digits
  // a float adds when printed in full.
  EXPECT_EQ(ps.ParamTable[51], "0.6815");
  EXPECT_EQ(ps.ParamTable[52], "0.25");
  EXPECT_EQ(ps.ParamTable[53], "-1.5");
  // Group 4's first byte is the contract hour (10), the byte the database day report reads too.
  EXPECT_EQ(ps.ParamTable[1], QByteArray("AB\x0A" "1", 4));
  // The first two flag bytes replace bytes 2 and 3 of entry 1. The third goes to byte 2 of entry
  // 2, which had two bytes and grows to three.
  EXPECT_EQ(ps.ParamTable[2], "EF2");
  reports::RestoreParamTable(ctx());
  EXPECT_EQ(ps.ParamTable[1], "ABCD");
  EXPECT_EQ(ps.ParamTable[2], "EF");
  EXPECT_EQ(ps.ParamTable[51], "9");

  grid.SetCell(13, 2, QString());  // an empty service cell changes nothing
  reports::LoadParamsFromDaily(ctx());
  EXPECT_EQ(ps.ParamTable[51], "9");
}

TEST_F(ReportFrame, SavedParameterTableKeepsLongEntries) {
  auto& ps = ctx().Part<p::ParamState>();
  // Entries are byte arrays without a fixed width, so the saved copy must hold all 64 bytes and
  // must not follow the change made after it.
  const QByteArray longEntry(64, 'x');
  ps.ParamTable[99] = longEntry;
  reports::SaveParamTable(ctx());
  ps.ParamTable[99] = "changed";
  reports::RestoreParamTable(ctx());
  EXPECT_EQ(ps.ParamTable[99], longEntry);
}

TEST(HexGroupToBytes, GroupsOfEightCharacters) {
  const QString cell = QStringLiteral("0102030405060708090A0B0C0D0E0F10");
  // Group n takes the characters from n * 8 on, so group 3 covers 24 to 31.
  EXPECT_EQ(reports::HexGroupToBytes(cell, 0), QByteArray("\x01\x02\x03\x04", 4));
  EXPECT_EQ(reports::HexGroupToBytes(cell, 3), QByteArray("\x0D\x0E\x0F\x10", 4));
  // With 31 characters the last group is one short. An incomplete or invalid group gives four zero
  // bytes and no partial result, so a caller cannot tell it from a group of real zeros.
  EXPECT_EQ(reports::HexGroupToBytes(cell.left(31), 3), QByteArray(4, '\0'));
  EXPECT_EQ(reports::HexGroupToBytes(QStringLiteral("01020304ZZ060708"), 1), QByteArray(4, '\0'));
}

}  // namespace
