/*
 * Turns raw archive numbers and status bytes into display texts: dates, durations, bit strings,
 * state symbols and names in three languages. The functions keep no state of their own; what the
 * date stamps need comes in through shell::State. SecToDateTimeText builds on MinuteDateTime and
 * takes an empty date as its sign of failure. StateText reads digit strings in the layout that
 * StatusBitsText writes. The name lookups check their index first, then hand the three texts of
 * one table row to LangText with the language.
 */
#include "arc_texts.h"

#include "archives/common/lang_text.h"
#include "shell/byte_conv.h"
#include "shell/dates.h"
#include "shell/device_stamps.h"

namespace archives {

// Both outputs are emptied first, so a caller may pass used strings and test date alone: time is
// filled only after a valid date.
void MinuteDateTime(shell::State& st, quint64 minutes, QString& date, QString& time) {
  date.clear();
  time.clear();
  // 0xFFFFFF is 16,777,215 minutes, a little under 32 years; a larger count leaves both texts
  // empty.
  if (minutes > 0xFFFFFF) return;  // past the last date a stamp can name
  date = shell::StampDate(st, minutes);
  if (date.isEmpty()) return;
  time.reserve(5);
  shell::AppendStampTime(st, time, minutes);
}

// Whole minutes go through MinuteDateTime and the remainder is appended as seconds: 125 gives
// minute 2 and ":05". Counts from 1,006,632,960 on exceed the minute limit there and end in the
// fallback text.
QString SecToDateTimeText(shell::State& st, quint32 seconds) {
  QString date, time;
  MinuteDateTime(st, seconds / 60, date, time);
  if (date.isEmpty()) return QStringLiteral("2000.01.01 00:00:00");
  return date + " " + time + ":" + shell::TwoDigits(int(seconds % 60));
}

// Days are split off first and the rest is cut into hours, minutes and seconds: 90061 is 1 day and
// 3661 s, giving "01д.01:01:01".
QString DurationText(quint64 seconds) {
  const quint64 days = seconds / 86400;
  const quint64 rest = seconds % 86400;
  const QString hms = shell::TwoDigits(int(rest / 3600)) + ":" + shell::TwoDigits(int(rest / 60 % 60)) + ":" +
                      shell::TwoDigits(int(rest % 60));
  // Padding never cuts, so 100 days or more take three digits and lengthen the text. The four
  // blanks of the other branch match the width of two digits plus "д.".
  if (days >= 1) return QString::number(days).rightJustified(2, QLatin1Char('0')) + QString::fromUtf8("д.") + hms;
  return QStringLiteral("    ") + hms;
}

QString StatusBitsText(quint8 byte0, quint8 byte1) {
  // The string starts uninitialised; two bytes of eight bits fill exactly its 16 places, so the
  // size and the loops must change together.
  QString text(16, Qt::Uninitialized);
  QChar* out = text.data();
  // 0x80 and 0x01 give "1000000000000001": character p is bit 7 - p of byte0, and from p = 8 on
  // bit 15 - p of byte1.
  for (const quint8 byte : {byte0, byte1})
    for (int bit = 7; bit >= 0; --bit) *out++ = QLatin1Char(byte >> bit & 1 ? '1' : '0');
  return text;
}

// Yields 16 characters: one symbol for each position 4 to 15, then a fixed tail of four. A
// position past the end of an input counts as 0.
QString StateText(const QString& s28, const QString& s29) {
  static const char kSymbols[4] = {'x', '.', 'o', 'O'};  // "00", "01", "10", "11"
  QString out;
  out.reserve(16);
  for (int p = 4; p < 16; ++p) {
    // The digit of s29 is the high bit of the index: '1' there with '0' in s28 gives 2, hence 'o'.
    const int hi = p < s29.size() && s29[p] == '1';
    const int lo = p < s28.size() && s28[p] == '1';
    out += QChar(kSymbols[hi * 2 + lo]);
  }
  out += "xxx/";
  // Positions 1 to 3 of s28, when set, overwrite the first three symbols, which came from
  // positions 4 to 6. The size test keeps these reads in range.
  if (s28.size() > 3) {
    if (s28[1] == '1') out[0] = QChar(0x0417);  // З
    if (s28[2] == '1') out[1] = QChar(0x0418);  // И
    if (s28[3] == '1') out[2] = QChar(0x0412);  // В
  }
  return out;
}

// Row order is the numbering: alarm n is row n - 1, so a row inserted in the middle would rename
// the alarms after it.
QString AlarmNameNewC(int n, int lang) {
  static const char* const kNames[21][3] = {
      {"Вихід з ладу перетворювача тиску", "Выход из строя преобразователя давления",
       "Failure of the pressure transducer"},
      {"P газу менше нижнього порогового значення", "P газа меньше нижнего порогового значения",
       "P gas is less than the lower threshold value"},
      {"P газу більше верхнього порогового значення", "P газа больше верхнего порогового значения",
       "P gas is greater than the upper threshold value"},
      {"Q газу менше нижнього порогового значення", "Q газа меньше нижнего порогового значения",
       "Q gas is less than the lower threshold value"},
      {"Вихід з ладу  перетворювача температури", "Выход из строя преобразователя температуры",
       "Failure of the temperature converter"},
      {"T газу менше нижнього порогового значення", "T газа меньше нижнего порогового значения",
       "T gas is less than the lower threshold value"},
      {"T газу більше верхнього порогового значення", "T газа больше верхнего порогового значения",
       "T gas is greater than the upper threshold value"},
      {"Q газу більше верхнього порогового значення", "Q газа больше верхнего порогового значения",
       "Q gas is greater than the upper threshold value"},
      {"Розрахунок Кстис. неможливий", "", ""},
      {"Напруга живлення коректора менша 2,85 В", "Напряжение питания корректора меньше 2,85 В",
       "The supply voltage of the corrector is less than 2.85 V"},
      {"Ємнiсть батареї < 10%", "Емкость батареи < 10%", "Battery capacity < 10%"},
      {"Відмова датчика оборотів", "Отказ датчика оборотов", "Error speed sensor"},
      {"Вихід з ладу перетворювача ПЕРЕПАДУ тиску", "Выход из строя преобразователя ПЕРЕПАДА давления",
       "Failure of the DIFFERENTIAL pressure transmitter"},
      {"dP газу менше нижнього порогового значення", "dP газа меньше нижнего порогового значения",
       "dP of the gas is less than the lower threshold value"},
      {"dP газу більше верхнього порогового значення", "dP газа больше верхнего порогового значения",
       "dP of the gas is greater than the upper threshold value"},
      {"Перевод одного или неск. измер. на константу", "Перевод одного или неск. измер. на константу",
       "Translation of one or more. measured to a constant"},
      {"Вихід з ладу коректора", "Выход из строя корректора", "Failure of the corrector"},
      {"20% < К т.с. <= 50% попередження Q", "20% < К т.с. <= 50% предупреждение Q", "20% < K t.s. <= 50% Q warning"},
      {"50% < К т.с. <= 80% попередження Q", "50% < К т.с. <= 80% предупреждение Q", "50% < K t.s. <= 80% Q warning"},
      {"Вихід з ладу перетворювача ВИТРАТИ", "Выход из строя преобразователя РАСХОДЫ", "Failure of the COST converter"},
      {"Магнітне втручання", "Магнитное вмешательство", "Magnetic interference"},
  };
  // Numbers start at 1, so 0 is turned away too; it would read before the table.
  if (n < 1 || n > 21) return {};
  return LangText(lang, kNames[n - 1][0], kNames[n - 1][1], kNames[n - 1][2]);
}

QString IntervRoleNewC(int role, int lang) {
  static const char* const kRoles[7][3] = {
      {"РОБОТ", "РОБОТ", "ROBOT"},          {"ОПЕР. A", "ОПЕР. A", "OPER. A"},
      {"ОПЕР. B", "ОПЕР. B", "OPER. B"},    {"ОПЕР. C", "ОПЕР. C", "OPER. C"},
      {"КОНФІГ.", "КОНФИГ.", "CONFIG."},    {"ПОВІРНИК", "ПОВ-ЛЬ", "VERIFIER"},
      {"РЕГУЛЮВ.", "РЕГ-ЩИК", "ADJUSTER"},
  };
  // Roles count from 0, unlike alarms, so the value indexes the table directly.
  if (role < 0 || role > 6) return {};
  return LangText(lang, kRoles[role][0], kRoles[role][1], kRoles[role][2]);
}

QString ServBitText(int bit, int lang) {
  static const char* const kBits[16][3] = {
      {"Перезапуск по RST", "Перезапуск по RST", "Restart on RST"},
      {"Перезапуск WDT", "Перезапуск по WDT", "Restart on WDT"},
      {"Пом.читання архіву", "Ош.чтения архива", "Archive read error"},
      {"Пом.запису архіву", "Ош.записи архива", "Archive write error"},
      {"Пом.внутрішньо. АЦП", "Ош.внутр. АЦП", "Error int. ADC"},
      {"Пом.датчик Pабс.", "Ош.датчик Pабс.", "Error sensor Pabs"},
      {"Пом.датчик перепаду тиску", "Ош.датчик перепада давления.", "Err.dif.pressure sensor"},
      {"Пом.у відповіді для обох датчиків", "Ош.в ответе для обоих датчиков", "Error in response for both sensors"},
      {"Пом.записи на ДРН", "Ош.записи на ДРН", "Error write on DRN"},
      {"Був запис на ДРН", "Была запись на ДРН", "There was a write on the DRN"},
      {"Доступ регулювальника", "Доступ регулировщика", "Regulator access"},
      {"Тимчасова відмова дат. оборотів", "Временный отказ дат.оборотов", "Temporary failure of speed data"},
      {"Корекція з витрат", "Коррекция по расходу", "Flow correction"},
      {"Перевищення перепаду на лічильнику", "Превышение перепада на счётчике", "Exceeding the difference on the meter"},
      {"Реверсний потік", "Реверсный поток", "reverse flow"},
      {"Наявність імпульсів нижче за поріг", "Наличие импульсов ниже порога",
       "The presence of pulses below the threshold"},
  };
  // The argument is a bit number, not a mask: mask 0x0400 is bit 10, "Regulator access".
  if (bit < 0 || bit > 15) return {};
  return LangText(lang, kBits[bit][0], kBits[bit][1], kBits[bit][2]);
}

}  // namespace archives
