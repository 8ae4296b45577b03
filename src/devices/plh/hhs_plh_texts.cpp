/*
 * Supplies the fixed texts of the PLH alarm code card. Names and captions come from tables with
 * three strings per row, picked by row and lang, while short names and masks do not depend on
 * lang. Names, short names and masks are matched by position alone, so a row added, removed or
 * moved in one list must change in all three.
 */
#include "hhs_plh_texts.h"

#include <QRegularExpression>

#include "shell/caption_tables.h"

namespace devices {
namespace {

// Row 8 is a second device-failure code: its name and short name are a ditto mark.
constexpr std::u16string_view kNames[] = {
    u"1   Q газу менше нижнього порогового значення", u"1   Q газа меньше нижнего порогового значения", u"1   Gas Q is less than the lower threshold",
    u"2   Q газу більше за верхнє порогове значення", u"2   Q газа больше верхнього порогового значения", u"2   Q gas is greater than the upper threshold",
    u"3   Напруга живлення коректора менше 2,85 В", u"3   Напряжение питания корректора меньше 2,85 В", u"3   Corrector supply voltage less than 2.85 V",
    u"4   Місткість батареї < 10%", u"4   Емкость батареи < 10%", u"4   Battery capacity < 10%",
    u"5   Відмова датчика обертів", u"5   Отказ датчика оборотов", u"5   Speed sensor error",
    u"6   Переведення одного або дек. вимір. на константу", u"6   Перевод одного или неск. измер. на константу", u"6   Translation of one or more. meas. to a constant",
    u"7   Вихід з ладу пристрою", u"7   Выход из строя устройства", u"7   Error of the devices",
    u"8   -\"\"-", u"8   -\"\"-", u"8   -\"\"-",
    u"9   Вплив зовнішнього магнітного поля на датчик витрати", u"9   Возд.внешнего магнитного поля на датчик расхода", u"9   Air of an external magnetic field on the flow sensor",
};
// Three consecutive strings form one row, in the order Ukrainian, Russian, English; a missing
// string would shift every later row.
const shell::Lang3Table kNameTab{kNames};

constexpr std::u16string_view kCaps[] = {
    /* 0 */ u"Аварійні ситуації", u"Аварийные ситуации", u"Alarm situations",
    /* 1 */ u"    Найменування аварійної ситуації    Короткий   Код", u"    Наименование внештатной ситуации   Краткое    Код     ", u"    Name of alarm                      Short      Code",
    /* 2 */ u"Вихід", u"Выход", u"Exit",
};
// HhsPlhWindowTexts picks these rows by the numbers 0 to 2, so their order is fixed.
const shell::Lang3Table kCapTab{kCaps};

}  // namespace

QStringList HhsPlhNameLines(int lang) {
  QStringList lines;
  for (int row = 0; row < kHhsPlhRows; ++row) lines << kNameTab.Text(row, lang);
  return lines;
}

QStringList HhsPlhShortNames() {
  return {QStringLiteral(" Qmin"),     QStringLiteral(" Qmax"),       QStringLiteral(" U<2,85"),
          QStringLiteral(" Бат < 10%"), QStringLiteral(" Qerr"),       QStringLiteral(" Const"),
          QStringLiteral(" ErrCorr"),   QStringLiteral(" -\"\"-"),     QStringLiteral(" Magnet")};
}

QStringList HhsPlhCodes() {
  // Each mask has a single bit set: the third, 000200, is bit 9 and belongs to the low supply
  // voltage row.
  return {QStringLiteral("000008"), QStringLiteral("000080"), QStringLiteral("000200"),
          QStringLiteral("000400"), QStringLiteral("000800"), QStringLiteral("008000"),
          QStringLiteral("010000"), QStringLiteral("080000"), QStringLiteral("100000")};
}

HhsPlhCaptions HhsPlhWindowTexts(int lang) {
  HhsPlhCaptions texts;
  texts.caption = kCapTab.Text(0, lang);
  texts.header = kCapTab.Text(1, lang);
  // In English this gives Exit - "Esc"; only the first word is translated.
  texts.exitHint = kCapTab.Text(2, lang) + QStringLiteral(" - \"Esc\"");
  static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
  // Splits at runs of two or more blanks, so single blanks inside a title survive: the English
  // header gives "Name of alarm", "Short" and "Code". Header texts must therefore keep at least
  // two blanks between columns.
  texts.columns = texts.header.trimmed().split(gap, Qt::SkipEmptyParts);
  return texts;
}

}  // namespace devices
