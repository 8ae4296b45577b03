/*
 * Holds the table of alarm situations and builds from it the texts of the alarm-codes window and
 * of the printed list. The table is the source for descriptions, masks and printed lines, while
 * the window's captions and its short-name column are separate literals. Rows and languages are
 * numbered from 1 in the calls and shifted to index 0 on access. The functions keep no state apart
 * from two constants made on first use, so they can be called in any order.
 */
#include "alarm_codes.h"

#include <QRegularExpression>

#include "shell/str_routines.h"

namespace archives {

const std::array<AlarmCode, kAlarmCodeCount>& AlarmCodes() {
  // Row n carries the single bit n - 1, written as hexadecimal text: row 5 is bit 4, "00010", and
  // row 21 is bit 20, "100000", the one mask with six digits. The row order therefore follows the
  // bit order and is also the number shown to the user. Strings left out of the braces would
  // become empty rows without a compile error, so kAlarmCodeCount has to change together with the
  // rows.
  static const std::array<AlarmCode, kAlarmCodeCount> codes = {{
      {QStringLiteral("00001"), QStringLiteral("Perr"), {QStringLiteral("Вихід з ладу перетворювача тиску"), QStringLiteral("Выход из строя преобразователя давления"), QStringLiteral("Pressure transducer failure")}},
      {QStringLiteral("00002"), QStringLiteral("Pmin"), {QStringLiteral("P газу менше нижнього порогового значення"), QStringLiteral("P газа меньше нижнего порогового значения"), QStringLiteral("P gas is less than the lower threshold")}},
      {QStringLiteral("00004"), QStringLiteral("Pmax"), {QStringLiteral("P газу більше верхнього порогового значення"), QStringLiteral("P газа больше верхнего порогового значения"), QStringLiteral("P gas is greater than the upper threshold")}},
      {QStringLiteral("00008"), QStringLiteral("Qmin"), {QStringLiteral("Q газу менше нижнього порогового значення"), QStringLiteral("Q газа меньше нижнего порогового значения"), QStringLiteral("Gas Q is less than the lower threshold")}},
      {QStringLiteral("00010"), QStringLiteral("Terr"), {QStringLiteral("Вихід з ладу  перетворювача температури"), QStringLiteral("Виход из строя преобразователя температуры"), QStringLiteral("Failure of the temperature transmitter")}},
      {QStringLiteral("00020"), QStringLiteral("Tmin"), {QStringLiteral("T газу менше нижнього порогового значення"), QStringLiteral("T газа меньше нижнего порогового значения"), QStringLiteral("Gas T is less than the lower threshold")}},
      {QStringLiteral("00040"), QStringLiteral("Tmax"), {QStringLiteral("T газу більше верхнього порогового значення"), QStringLiteral("T газа больше верхнього порогового значения"), QStringLiteral("Gas T is greater than the upper threshold")}},
      {QStringLiteral("00080"), QStringLiteral("Qmax"), {QStringLiteral("Q газу більше верхнього порогового значення"), QStringLiteral("Q газа больше верхнього порогового значения"), QStringLiteral("Q gas is greater than the upper threshold value")}},
      {QStringLiteral("00100"), QStringLiteral("Кстис."), {QStringLiteral("Розрахунок Кстис. неможливий"), QStringLiteral("Расчет Ксжим. незозможен"), QStringLiteral("Calculation for Kcompr. not possible")}},
      {QStringLiteral("00200"), QStringLiteral("U<2,85"), {QStringLiteral("Напруга живлення коректора менша 2,85 В"), QStringLiteral("Напряжение питания корректора меньше 2,85 В"), QStringLiteral("The supply voltage of the corrector is less than 2.85 V")}},
      {QStringLiteral("00400"), QStringLiteral("Bat < 10%"), {QStringLiteral("Ємнiсть батареї < 10%"), QStringLiteral("Емкость батареи < 10%"), QStringLiteral("Battery capacity < 10%")}},
      {QStringLiteral("00800"), QStringLiteral("Qerr"), {QStringLiteral("Відмова датчика обертів"), QStringLiteral("Отказ датчика оборотов"), QStringLiteral("Error speed sensor")}},
      {QStringLiteral("01000"), QStringLiteral("dPerr"), {QStringLiteral("Вихід з ладу перетворювача ПЕРЕПАДУ тиску"), QStringLiteral("Выход из строя преобразователя ПЕРЕПАДА давления"), QStringLiteral("Failure of the DIFFERENTIAL pressure transmitter")}},
      {QStringLiteral("02000"), QStringLiteral("dPmin"), {QStringLiteral("dP газу менше нижнього порогового значення"), QStringLiteral("dP газа меньше нижнего порогового значения"), QStringLiteral("gas dP less than lower threshold")}},
      {QStringLiteral("04000"), QStringLiteral("dPmax"), {QStringLiteral("dP газу більше верхнього порогового значення"), QStringLiteral("dP газа больше верхнего порогового значения"), QStringLiteral("gas dP greater than upper threshold")}},
      {QStringLiteral("08000"), QStringLiteral("Const"), {QStringLiteral("Переведення одного або дек. вимір. на константу"), QStringLiteral("Перевод одного или неск. измер. на константу"), QStringLiteral("Translation of one or more. meas. to a constant")}},
      {QStringLiteral("10000"), QStringLiteral("ErrCorr"), {QStringLiteral("Вихід з ладу коректора"), QStringLiteral("Выход из строя корректора"), QStringLiteral("Failure of the corrector")}},
      {QStringLiteral("20000"), QStringLiteral("20%<Кт.с."), {QStringLiteral("20% < К т.с. <= 50% попередження Q"), QStringLiteral("20% < К т.с. <= 50% предупреждение Q"), QStringLiteral("20% < K t.s. <= 50% warning Q")}},
      {QStringLiteral("40000"), QStringLiteral("50%<Кт.с."), {QStringLiteral("50% < К т.с. <= 80% попередження Q"), QStringLiteral("50% < К т.с. <= 80% предупреждение Q"), QStringLiteral("50% < K t.s. <= 80% warning Q")}},
      {QStringLiteral("80000"), QStringLiteral("Qerr Кт.с."), {QStringLiteral("Вихід з ладу перетворювача ВИТРАТИ"), QStringLiteral("Выход из строя преобразователя РАСХОДА"), QStringLiteral("Failure of the FLOW transducer")}},
      {QStringLiteral("100000"), QStringLiteral("MagErr"), {QStringLiteral("Вплив зовн.магнітного поля на датчик витрати"), QStringLiteral("Возд.внешнего магнитного поля на датчик расхода"), QStringLiteral("Impact of an external magnetic field on the flow sensor")}},
  }};
  return codes;
}

QString AlarmCodeText(int n, int lang) {
  // Guards the array accesses below, which do no checking of their own: n = 0 or 22 and lang = 0
  // or 4 give an empty string.
  if (n < 1 || n > kAlarmCodeCount || lang < 1 || lang > 3) return {};
  // Both numbers shift down by one: n = 2 with lang = 3 reads row index 1, text index 2, "P gas is
  // less than the lower threshold".
  return AlarmCodes()[n - 1].text[lang - 1];
}

QString AlarmCodeLine(int n, int lang) {
  // Row 7 begins "7.  " and row 21 begins "21. ", so descriptions start in the same column. A
  // number or language out of range leaves the description empty, and the line is then its number
  // and 57 dots.
  return shell::PadRight(' ', QString::number(n) + QLatin1Char('.'), 4) +
         shell::PadRight('.', AlarmCodeText(n, lang), 57);
}

QStringList AlarmCodeLines(int lang) {
  QStringList lines;
  // The result has 21 lines for any lang, which keeps it level with the short-name and mask
  // columns.
  for (int n = 1; n <= kAlarmCodeCount; ++n) lines << AlarmCodeLine(n, lang);
  return lines;
}

AlarmWindowTexts AlarmWindowCaptions(int lang) {
  switch (lang) {
    case 1:
      return {QStringLiteral("аварії"), QStringLiteral("коректори \"ТАВО-Н\""),
              QStringLiteral("    Найменування позаштатної ситуації                   Короткий   Код"),
              QStringLiteral("Вихід - \"Esc\"")};
    case 3:
      return {QStringLiteral("ALARM"), QStringLiteral("\"TAVO-N\" correctors"),
              QStringLiteral("    Name of emergency situation                         Short      Code"),
              QStringLiteral("Exit - \"Esc\"")};
    // Language 2 and any unknown number get the Russian captions, unlike AlarmCodeText, which
    // returns an empty text for an unknown language.
    default:
      return {QStringLiteral("АВАРИИ"), QStringLiteral("корректоры \"ТАВО-Н\""),
              QStringLiteral("    Наименование внештатной ситуации                    Краткое    Код"),
              QStringLiteral("Выход - \"Esc\"")};
  }
}

QStringList AlarmColumnHeads(int lang) {
  // Two or more blanks part the heads, while a single blank belongs to a head, as in "Name of
  // emergency situation". Captions in label3 must keep to this, or the number of heads changes.
  static const QRegularExpression gap(QStringLiteral("\\s{2,}"));
  // Without trimmed() the blanks at the start of label3 would produce an empty first head. The
  // English line gives "Name of emergency situation", "Short" and "Code".
  return AlarmWindowCaptions(lang).label3.trimmed().split(gap);
}

// The same in every language and not derived from the table: row 21 reads "Magnet" here and
// "MagErr" in AlarmCodes. The entries stand in table order, so a row added or moved there needs
// the same change here.
QStringList AlarmShortNameColumn() {
  return {QStringLiteral(" Perr"),    QStringLiteral(" Pmin"),       QStringLiteral(" Pmax"),
          QStringLiteral(" Qmin"),    QStringLiteral(" Terr"),       QStringLiteral(" Tmin"),
          QStringLiteral(" Tmax"),    QStringLiteral(" Qmax"),       QStringLiteral(" Кстис."),
          QStringLiteral(" U<2,85"),  QStringLiteral(" Бат < 10%"),  QStringLiteral(" Qerr"),
          QStringLiteral(" dPerr"),   QStringLiteral(" dPmin"),      QStringLiteral(" dPmax"),
          QStringLiteral(" Const"),   QStringLiteral(" ErrCorr"),    QStringLiteral(" 20%<Кт.с."),
          QStringLiteral(" 50%<Кт.с."), QStringLiteral(" Qerr Кт.с."), QStringLiteral(" Magnet")};
}

QStringList AlarmMaskColumn() {
  QStringList masks;
  // Six digits fit the longest mask: "00001" becomes "000001" and "100000" stays as it is.
  for (const AlarmCode& code : AlarmCodes()) masks << shell::PadLeft('0', code.mask, 6);
  return masks;
}

QStringList AlarmCodeListLines(int langRep) {
  QStringList lines{QString(), QStringLiteral("////")};
  const QString titles[3] = {QStringLiteral("                Коди аварійних ситуацій:"),
                             QStringLiteral("                 Коды  аварийных ситуаций:"),
                             QStringLiteral("                 Alarm codes:")};
  // A language outside 1..3 yields the frame alone, four lines with the blank first and last ones;
  // a valid one adds the title and 21 rows, 26 lines in total.
  if (langRep >= 1 && langRep <= 3) {
    lines << titles[langRep - 1];
    for (int n = 1; n <= kAlarmCodeCount; ++n) {
      const AlarmCode& code = AlarmCodes()[n - 1];
      const QString text = code.text[langRep - 1];
      // Text and dots together fill 53 characters, so for texts up to that length the short name
      // starts after 58 characters and the mask after 71. "Pressure transducer failure" has 27
      // characters and gets 26 dots. The mask is printed as stored, without the sixth digit that
      // AlarmMaskColumn adds.
      lines << shell::PadLeft('0', QString::number(n), 2) + QLatin1Char(' ') + text +
                   shell::RepeatChar('.', 53 - int(text.size())) + QStringLiteral("  ") +
                   shell::PadRight(' ', code.shortName, 12) + QLatin1Char(' ') + code.mask;
    }
  }
  lines << QStringLiteral("/////") << QString();
  return lines;
}

void PrnAlarmCodeList(int langRep, const std::function<void(const QString&)>& WrRepLine) {
  // With no writer there is nowhere to print to, and calling an empty std::function would throw.
  // Otherwise the writer gets the lines one by one in order, the blank ones included.
  if (!WrRepLine) return;
  for (const QString& line : AlarmCodeListLines(langRep)) WrRepLine(line);
}

}  // namespace archives
