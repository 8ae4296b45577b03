/*
 * Checks the page of programmed parameters as whole lines of text, mostly for a corrector and its
 * model variants. The controls, the parameter table and the model flags are filled first; then a
 * report is opened, the header and the body are written, and the file is read back. Model flags
 * switch cells, lines and whole coefficient tables on or off, so tests set the flags they need and
 * look at the lines that change. The report language, the interface language and the registered
 * coefficient texts each decide a part of the wording.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <cstring>

#include "devices/calibration/cal_register.h"
#include "params/param_state.h"
#include "reports/cor_report_hooks.h"
#include "reports/prog_par_page.h"
#include "reports/report_run.h"
#include "reports_fixture.h"
#include "shell/clock.h"
#include "shell/report_file.h"

namespace {

using namespace reportstest;
using R = reports::PrintKuRecord;
namespace p = params;

QString S(const char* utf8) { return QString::fromUtf8(utf8); }
QString B(int n) { return QString(n, QLatin1Char(' ')); }

// The coefficient tables hold raw four-byte floats, not text. Copying the bytes avoids a cast
// between unrelated pointer types.
QByteArray Single(float v) {
  QByteArray bytes(4, '\0');
  std::memcpy(bytes.data(), &v, 4);
  return bytes;
}

// An older corrector with the coefficient texts of the companion-device registration, a
// Russian page on 02.04.2024 10:15:30.
class ProgParPage : public ReportsTest {
 protected:
  void SetUp() override {
    // Must run before a page is printed, since the captions of the coefficient tables come from
    // this registration.
    devices::RegisterCalibration(ctx());
    ctx().shell.LangUI = 2;
    ctx().SetClock(std::make_unique<shell::FixedClock>(QDateTime(QDate(2024, 4, 2), QTime(10, 15, 30))));
    // The serial number has four digits here and is printed with six, 001234.
    SetCorrector(S("КМ-2"), QStringLiteral("1234"));
    rec().SetRadio(R::RadioButton8);
    rec().SetChecked(R::RadioButton_Report, false);
    rec().SetText(R::DatePickerBeg, QStringLiteral("05.03.2024"));
    rec().SetText(R::DatePickerEnd, QStringLiteral("05.03.2024"));
    ps().PressUnitText = S("кгс/см2");
    // The length is given because the value contains zero bytes; without it the array would end at
    // the first one and be empty. This code is printed as NX-19мод.
    ps().ParamTable[2] = QByteArray("\x00\x00\x01\x00", 4);  // method code 1
    // Printed as the percentage in the line about Qmin<Q<Qtrn.
    ps().ParamTable[62] = "5";
    // Nearly every value is different, so two controls that were swapped in the page code would
    // show up in the text. The double blank in the enterprise name is there to check that it
    // collapses.
    const std::pair<p::Ctl, const char*> values[] = {
        {p::LabeledEdit29, "ООО  Газ"}, {p::LabeledEdit12, "150"}, {p::LabeledEdit28, "Нитка 1"},
        {p::ComboBox2, "G65"},          {p::LabeledEdit10, "778"}, {p::LabeledEdit17, "1"},
        {p::LabeledEdit25, "20"},       {p::MaskEdit3, "10:00"},   {p::LabeledEdit24, "1.0332"},
        {p::LabeledEdit20, "0.5"},      {p::LabeledEdit1, "0.68"}, {p::LabeledEdit5, "0.8"},
        {p::LabeledEdit21, "12"},       {p::LabeledEdit3, "0.9"},  {p::LabeledEdit6, "65"},
        {p::LabeledEdit22, "-20"},      {p::LabeledEdit2, "0.1"},  {p::ComboBox9, "10"},
        {p::Edit_ImpRot, "7.5"},        {p::LabeledEdit23, "60"},  {p::LabeledEdit9, "1.3"},
        {p::LabeledEdit8, "6.5"},       {p::LabeledEdit27, "20"},  {p::LabeledEdit26, "1.5"},
        {p::LabeledEdit11, "100"},      {p::eQconst, "4"},         {p::LabeledEdit13, "10"},
        {p::ComboBox10, "Норма"},       {p::ComboBox6, "9600"},    {p::ComboBox_RS2, "4800"},
        {p::ComboBox4, "ВЫКЛ."},        {p::ComboBox3, "ВКЛ."},    {p::ComboBox8, "ВЫКЛ."},
        {p::LabeledEdit16, "555"},      {p::LabeledEdit7, "12345.6"}, {p::StaticText_JLR, "4321"}};
    for (const auto& [id, text] : values) cor().SetText(id, S(text));
  }
  p::ParamState& ps() { return ctx().Part<p::ParamState>(); }
  p::ModelProfile& prof() { return ctx().Part<p::ModelProfile>(); }
  // Opens a new run on each call, so a test may change controls and call it again. The header has
  // to precede the body. EXPECT is used because the fatal ASSERT macros cannot stand in a function
  // that returns a value.
  QStringList Page() {
    EXPECT_EQ(reports::OpenReport(ctx()), 1);
    reports::ProgParHeader(ctx());
    reports::ProgParBody(ctx());
    return Lines();
  }
  QStringList Lines() { return RepDayLines(); }
  // Returns -1 when no line matches. Passed to value(), that gives an empty string, so a missing
  // line fails the comparison instead of reading outside the list.
  static int IndexOf(const QStringList& lines, const QString& start) {
    for (int i = 0; i < lines.size(); ++i)
      if (lines[i].startsWith(start)) return i;
    return -1;
  }
};

TEST_F(ProgParPage, CorrectorPageAsTheRulesGiveIt) {
  // The parameter block has three columns: the first cell is 27 characters wide, and the second
  // 32, so the third starts at 59. Lines with nothing in the first cell still carry its 27 blanks.
  // The switch texts are treated differently: the archive line prints ВЫКЛ. as it stands, while
  // the winter/summer and Qmin lines spell out ВКЛЮЧЕНО and ВЫКЛЮЧЕНО.
  const QStringList golden = {
      QString(),
      B(31) + S("ООО Газ"),  // blanks collapsed: (70 - 7) / 2 = 31.5, cut
      S("           (название предприятия, на котором расположен корректор)"),
      QString(),
      S("Договорные обязательства Qст.у (м.куб/час) 150"),
      QString(),
      QString(),
      S("                        ПРОГРАММИРУЕМЫЕ ПАРАМЕТРЫ"),
      QString(),
      S("Корректор КМ-2        001234         Трубопровод Нитка 1"),
      S("                   (зав.ном.)                    (имя  нитки)"),
      QString(),
      S("Счетчик  газа    G65  778"),
      B(21) + S("(зав.ном.)"),  // under the serial number: 20 + 11 characters
      QString(),
      S("Дата последней  коррекции    ------- / ----"),
      S("Дата печати                  02.04.2024 / 10:15"),
      QString(),
      S("Контрактные сутки  1") + B(7) + S("| Tст.у.(град.С) ") + B(6) + S("20") + B(7) + S("| Метод ") + B(5) +
          S("NX-19мод."),
      S("Контрактное время  10:00") + B(3) + S("| Рст.у.(кгс/см2)    ") + S("  1.0332") + B(3) +
          S("| Pmin(кгс/см2) 0.5"),
      S("Плотность(кг/м.куб)0.68") + B(4) + S("| Qmin р.у.(м.куб/час) 0.8") + B(6) + S("| Pmax(кгс/см2) 12"),
      S("Содерж. N2 (%)     0.9") + B(5) + S("| Qmax р.у.(м.куб/час) 65") + B(7) + S("| Tmin (град.С) -20"),
      S("Содерж. CO2 (%)    0.1") + B(5) + S("| К-во имп/м.куб       10") + B(7) + S("| Tmax (град.С) 60"),
      B(27) + S("| Qtrs р.у.(м.куб/час) 1.3      |"),
      B(27) + S("| Qtrn р.у.(м.куб/час) 6.5      |"),
      QString(),
      S("Tconst (град.С)") + B(14) + S("20"),
      S("Pconst (кгс/см2)") + B(13) + S("1.5"),
      S("Vconst р.у.(м.куб/сут) ") + B(6) + S("100"),
      S("Время индикации              10 (сек.)"),
      S("Состояние датчиков           Норма"),
      S("Скорость RS-232              9600"),
      S("Оперативный архив            ВЫКЛ."),
      S("Автоперевод ЗИМА/ЛЕТО        ВКЛЮЧЕНО"),
      S("Qmin, при Q<Qmin ?           ВЫКЛЮЧЕНО"),
      S("Учет Qmin<Q<Qtrn % погрешн.  5"),
      S("Показания счетчика           12345.6 (м.куб)"),
  };
  EXPECT_EQ(Page(), golden);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ProgParPage, SecondChannelTotalVolumeAndHourlyVconst) {
  // With both settings the constant flow is taken from eQconst, 4 per hour, instead of
  // LabeledEdit11, 100 per day. The page also gains a speed line for the second channel.
  prof().Set(4, true);
  prof().NewCorFlag = 1;
  const QStringList lines = Page();
  EXPECT_EQ(lines.value(IndexOf(lines, S("Vconst"))), S("Vconst р.у.(м.куб/час) ") + B(6) + S("4"));
  EXPECT_GE(IndexOf(lines, S("Скорость RS-232(2-ой канал)  4800")), 0);
  // The total volume is the last line but one, so one more line still follows it.
  EXPECT_EQ(lines.value(lines.size() - 2), S("Vстд. ОБЩИЙ                  555 (м.куб)"));
}

TEST_F(ProgParPage, JlrComplexHasNoMeterLineAndPrintsItsTable) {
  // Flag 9 makes the device a complex: the meter type moves into its heading, the number comes
  // from StaticText_JLR, and the pulse count is read from Edit_ImpRot, 7.5, instead of ComboBox9,
  // 10.
  prof().Set(9, true);
  ps().CoefTabJLR[0] = Single(0.0254f);
  ps().CoefTabJLR[1] = Single(1.00123f);
  // Indexes start at 0, so 27 is coefficient 28, the last one, and must appear as the second value
  // of pair 14.
  ps().CoefTabJLR[27] = Single(2.5f);
  // The table is printed only when this flag is set, even if coefficients are present.
  ps().JlrCoefFlag = 1;
  const QStringList lines = Page();
  EXPECT_EQ(lines.value(2), S("           (название предприятия, на котором расположен комплекс)"));
  EXPECT_EQ(lines.value(9), S("Комплекс  G65    Заводской номер 4321"));
  EXPECT_EQ(IndexOf(lines, S("Счетчик  газа")), -1);
  EXPECT_EQ(lines.value(IndexOf(lines, S("Содерж. CO2"))),
            S("Содерж. CO2 (%)    0.1") + B(5) + S("| К-во имп/м.куб       7.5") + B(6) + S("| Tmax (град.С) 60"));
  const int table = IndexOf(lines, S("               Поправочные коэффициенты ЖЛР"));
  // A fatal check, because the next line reads the entry before the table and would fail on an
  // index of -1.
  ASSERT_GT(table, 0);
  EXPECT_EQ(lines[table - 1], QString());
  const QString rule = S("|-----------------------------|   |-----------------------------|");
  // Pairs 1-7 stand on the left and 8-14 on the right, so one printed row holds pairs n and n + 7.
  // Coefficients that were never filled print as 0.
  EXPECT_EQ(lines.mid(table + 1, 4),
            QStringList({rule, S("|п.н|    Qw      |    Kq      |   |п.н|    Qw      |   Kq       |"), rule,
                         S("|1  |0.0254      |1.00123     |   |8  |0           |0           |")}));
  // Pair 14 holds coefficients 27 and 28.
  EXPECT_EQ(lines.mid(table + 10), QStringList({S("|7  |0           |0           |   |14 |0           |2.5         |"), rule}));
}

TEST_F(ProgParPage, JlrWithoutItsTableOrWithModelFlagZeroAsACorrector) {
  prof().Set(10, true);
  // Flag 10 alone would not be enough to judge this page: flag 0 turns the heading back to a
  // corrector and brings the meter line back.
  prof().Set(0, true);
  const QStringList lines = Page();
  EXPECT_EQ(lines.value(9), S("Корректор КМ-2        001234         Трубопровод Нитка 1"));
  EXPECT_EQ(lines.value(12), S("Счетчик  газа    G65  778"));
  EXPECT_EQ(IndexOf(lines, S("               Поправочные")), -1);  // JlrCoefFlag 0
  EXPECT_EQ(lines.last(), S("Показания счетчика           12345.6 (м.куб)"));
}

TEST_F(ProgParPage, ZThreeHundredMeterPageAndTables) {
  prof().Set(7, true);
  ps().ParamTable[5] = QByteArray("\x02\x00\x00\x00", 4);
  ps().CoefTabK300[0] = Single(0.0254f);
  ps().CoefTabK300[1] = Single(1.00123f);
  // The numbering is again one above the index. Coefficients 13 to 40 are 28 values, which makes
  // 14 pairs, and the test fills the first and the last of them to catch a table that is shifted.
  ps().CoefTabK300[12] = Single(3.0f);    // coefficient 13: Ref of pair 1
  ps().CoefTabK300[39] = Single(-0.5f);   // coefficient 40: Kq of pair 14
  const QStringList lines = Page();
  EXPECT_EQ(lines.value(IndexOf(lines, S("Содерж. CO2"))),
            S("Содерж. CO2 (%)    0.1") + B(5) + S("| ДУ                   100") + B(6) + S("| Tmax (град.С) 60"));
  // This meter has no Qtrn cell and no lines for the low flow range, so all three must be absent
  // and not just empty.
  EXPECT_EQ(IndexOf(lines, B(27) + S("| Qtrn")), -1);
  EXPECT_EQ(IndexOf(lines, S("Qmin, при")), -1);
  EXPECT_EQ(IndexOf(lines, S("Учет Qmin")), -1);
  // The tables follow the meter reading and run to the end of the page, so everything behind this
  // line is compared.
  const int meter = IndexOf(lines, S("Показания счетчика"));
  const QString rule = S("|") + QString(71, QLatin1Char('-')) + S("|");
  const QString pairRule = S("|-----------------------------|   |-----------------------------|");
  QStringList golden = {QString(), S("                    КОЭФФИЦИЕНТЫ СЧЕТЧИКА ИРВИС-К-300 "), rule,
                        S("|Размер тела обтекания - d20(м)                            |0.0254      |"),
                        S("|Диам. проходного сеч. ПП при температуре 20град.С - D20(м)|1.00123     |"),
                        S("|Площадь поперечного сечения проточного тракта - Fcd20(м2) |0           |"),
                        S("|Коэффициент сужения потока за обтекаемым телом            |0           |"),
                        S("|Эффективный коэффициент линейного расширения материалов ПП|0           |"),
                        S("|Поправочный коэффициент, учитывающий вязкость газа Kqавт  |0           |"),
                        S("|Коэффициент приведения давления (для расчетного сечения)  |0           |"),
                        S("|Коэффициент предварительного делителя                     |0           |"),
                        rule, QString(), S("        Поправочные коэффициенты, учитывающие вязкость газа"), pairRule,
                        S("|п.н|   Ref      |   Kq       |   |п.н|   Ref      |   Kq       |"), pairRule,
                        S("|1  |3           |0           |   |8  |0           |0           |")};
  // The second number is padded on the right to two characters: row 2 gives "9 " and row 3 gives
  // "10", which keeps the bars in line.
  for (int n = 2; n <= 6; ++n)
    golden << S("|%1  |0           |0           |   |%2 |0           |0           |").arg(n).arg(n + 7, -2);
  golden << S("|7  |0           |0           |   |14 |0           |-0.5        |") << pairRule;
  EXPECT_EQ(lines.mid(meter + 1), golden);
}

TEST_F(ProgParPage, EnglishPageKeepsTheUkrainianCoefficientTexts) {
  // Three sources of text meet on this page: labels follow the report language, units and switch
  // texts follow the interface, and the captions of the coefficient tables stay Ukrainian.
  ctx().Part<reports::PageSetupState>().LangRep = 3;
  prof().Set(7, true);
  // Flags 7 and 9 together bring out both tables, so one page covers the captions of each.
  prof().Set(9, true);
  ps().JlrCoefFlag = 1;
  const QStringList lines = Page();
  EXPECT_EQ(lines.value(4), S("Contractual obligations Qst.с (м.куб/hour) 150"));  // the unit follows the interface
  EXPECT_EQ(lines.value(IndexOf(lines, S("Contract time"))).left(27), S("Contract time  10:00") + B(7));
  EXPECT_GE(IndexOf(lines, S("                    METER COEFFICIENTS IRVIS-Z-300 ")), 0);
  EXPECT_GE(IndexOf(lines, S("|Розмір тіла обтікання - d20(м)                            |0           |")), 0);
  EXPECT_GE(IndexOf(lines, S("        Поправочні коефіцієнти, що враховують в\"язкість газу")), 0);
  EXPECT_GE(IndexOf(lines, S("                Поправочні коефіцієнти ЖЛР")), 0);
  EXPECT_GE(IndexOf(lines, S("Autotransfer WINTER/SUMMER   ON")), 0);  // the on text of the interface
}

TEST_F(ProgParPage, MassModeBlanksTheGasCells) {
  prof().Set(1, true);
  // The mass mode needs this gas code beside flag 1. The cells that describe the gas go blank, but
  // their width stays, so the other columns do not move.
  ps().GasCode = 1;
  const QStringList lines = Page();
  const int first = IndexOf(lines, S("Контрактные сутки"));
  // Position 59 is where the method cell would start; instead there are 26 blanks and a bar.
  EXPECT_EQ(lines.value(first).mid(59), B(26) + S("|"));
  // Three and four lines below the first are the N2 and CO2 lines: the first cell is blank and the
  // flow, pulse and temperature cells are unchanged.
  EXPECT_EQ(lines.value(first + 3), B(27) + S("| Qmax р.у.(м.куб/час) 65") + B(7) + S("| Tmin (град.С) -20"));
  EXPECT_EQ(lines.value(first + 4), B(27) + S("| К-во имп/м.куб       10") + B(7) + S("| Tmax (град.С) 60"));
}

TEST_F(ProgParPage, EnterpriseCentredOnSeventyWithAtLeastOneBlank) {
  const struct {
    int length;
    int blanks;
  } cases[] = {{67, 1}, {66, 2}, {68, 1}, {80, 1}};
  // Traces the indent (70 - length) / 2: 67 gives 1.5, cut to 1, and 66 gives 2. At 80 the result
  // would be negative, so the minimum of one blank applies and the name runs past the width.
  for (const auto& c : cases) {
    cor().SetText(p::LabeledEdit29, QString(c.length, QLatin1Char('a')));
    EXPECT_EQ(Page().value(1), B(c.blanks) + QString(c.length, QLatin1Char('a'))) << c.length;
  }
  cor().SetText(p::LabeledEdit29, QString());
  // An empty name leaves 70 / 2 = 35 blanks and adds a line to write on by hand, which moves
  // everything after it down by one.
  const QStringList lines = Page();
  EXPECT_EQ(lines.mid(1, 3), QStringList({B(35), S("           ________________________________________________________"),
                                          S("           (название предприятия, на котором расположен корректор)")}));
}

TEST_F(ProgParPage, BarometricVariantShowsPressuresInTheUnit) {
  prof().Set(5, true);
  // The stored value is converted to the chosen unit: 1.0332 * 0.0980665 = 0.10132 MPa, with five
  // decimals. A text that is no number, like the next one, counts as zero.
  ps().ParamTable[67] = "1.0332";
  ps().ParamTable[66] = "abc";
  ps().PressUnitText = S("МПа");
  const QStringList lines = Page();
  const int first = IndexOf(lines, S("Контрактное время"));
  // The barometric and gauge pressures take the cells where Pmin and Pmax stand on the ordinary
  // page.
  EXPECT_TRUE(lines.value(first).endsWith(S("| Pбар(МПа)     0.10132"))) << lines.value(first).toStdString();
  EXPECT_TRUE(lines.value(first + 1).endsWith(S("| Pизб(МПа)     0.00000"))) << lines.value(first + 1).toStdString();
  EXPECT_EQ(IndexOf(lines, S("Pconst")), -1);
}

TEST_F(ProgParPage, BadStartDateStopsThePageAfterTheConstants) {
  prof().Set(7, true);
  ASSERT_EQ(reports::OpenReport(ctx()), 1);
  // The date is spoiled after the run was opened, so it is the page and not OpenReport that meets
  // it. February has no 31st day.
  rec().SetText(R::DatePickerBeg, QStringLiteral("31.02.2024"));
  reports::ProgParHeader(ctx());
  reports::ProgParBody(ctx());
  const QStringList lines = Lines();
  // The constants are already written when the date is found bad; the meter reading and the tables
  // that flag 7 would bring do not follow.
  EXPECT_EQ(lines.last(), S("Vconst р.у.(м.куб/сут) ") + B(6) + S("100"));
  EXPECT_EQ(messages(), QStringList({S("ОШИБКА ФОРМАТА ДАТЫ : 31.02.2024")}));
}

TEST_F(ProgParPage, ReportByEditionFinishesTheRun) {
  const struct {
    quint8 edition;
    const char* first;
    const char* last;
  } cases[] = {{0, "", "Показания счетчика           12345.6 (м.куб)"},
               {3, "----------------------------------------", "Показания счетчика           12345.6 (м.куб)"},
               {5, "----------------------------------------", "Показания счетчика           77 (м.куб)"}};
  // Only edition 5 takes its reading from this control; the others print LabeledEdit7, so 77 tells
  // the two apart.
  cor().SetText(p::leMeterW, QStringLiteral("77"));
  for (const auto& c : cases) {
    ctx().shell.ProgEdition = c.edition;
    ASSERT_EQ(reports::OpenReport(ctx()), 1);
    ctx().Part<reports::CorReportHooks>().ProgParReport();
    // The hook closes the run itself, unlike the direct header and body calls in Page().
    EXPECT_EQ(ctx().shell.RepFileOpen, 0) << int(c.edition);
    const QStringList lines = Lines();
    EXPECT_EQ(lines.value(0), S(c.first)) << int(c.edition);
    // The corrector page ends with the reading, while the pages of editions 3 and 5 add an empty
    // line, so the reading is one place further from the end there.
    EXPECT_EQ(lines.value(lines.size() - 2 + (c.edition == 0 ? 1 : 0)), S(c.last)) << int(c.edition);
  }
}

}  // namespace
