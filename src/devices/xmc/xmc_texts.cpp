/*
 * Holds the Ukrainian, Russian and English wording for the sensor-bus controller's windows, grids
 * and messages, and looks up register names by address. Most texts sit in flat arrays, three
 * entries to a row, wrapped as Lang3Table objects that other code asks for a row and a language.
 * The row number is the only key there, so inserting or moving a row changes what its users show.
 * Register names are kept apart in a table searched by address, because the addresses have gaps.
 */
#include "xmc_texts.h"

#include <array>

namespace devices {
namespace {

// The banner of exchange mode m is row m + 3: kXmcRead (1) takes row 4 and kXmcFile (5) takes row
// 8. Some rows run over two source lines but still hold three entries, which the row count depends
// on.
constexpr std::u16string_view kStepTavoMCaps[] = {
    /* 0 */ u"Читання/Запис", u"Чтение/Запись", u"Read/Write",
    /* 1 */ u"Чит\\зап  параметрів TavoM", u"Чт\\зап  параметров TavoM", u"Rd\\wr  parameters TavoM",
    /* 2 */ u"Не визначено серійний номер Tavo-TM-C!!!", u"Не определен серийный номер Tavo-TM-C!!!",
            u"Serial number of Tavo-TM-C is not known!!!",
    /* 3 */ u"Зупинка  - клавіша   \"F10\"  або \"Space\"", u"Останов  - клавиша   \"F10\"  или \"Space\"",
            u"Stop  - key   \"F10\"  or \"Space\"",
    /* 4 */ u"читання параметрів", u"чтение параметров", u"reading parameters",
    /* 5 */ u"запис параметрів", u"запись параметров", u"writing parameters",
    /* 6 */ u"читання архівів", u"чтение архивов", u"reading archives",
    /* 7 */ u"читання пам'яті EEx", u"чтение памяти EEx", u"reading EEx memory",
    /* 8 */ u"читання файлу архіву", u"чтение файла архива", u"reading archive file",
};

// The row is the XmcStatusCode value itself, since SetStatus_XMC passes its code straight on as
// the row. A new code needs its row at the same position.
constexpr std::u16string_view kXmcStatusTexts[] = {
    /* 0 */ u"---", u"---", u"---",
    /* 1 */ u"Помилка версії пристрою", u"Ошибка версии устройства", u"Device version error",
    /* 2 */ u"Помилка обміну", u"Ошибка обмена", u"Exchange error",
    /* 3 */ u"Помилка порт RS", u"Ошибка порт RS", u"RS port error",
    /* 4 */ u"Аварійна зупинка", u"Аварийный останов", u"Emergency stop",
};

// The numbers at the left are command numbers, one above the row: command 17 is row 16, entries
// 48..50 of the array. The empty Ukrainian and English entries must stay, as they keep the Russian
// text in the middle of its row.
constexpr std::u16string_view kXmcCmdCaps[] = {
    /* 1 */ u"", u"версия ПО", u"",
    /* 2 */ u"", u"адрес корректора", u"",
    /* 3 */ u"", u"пул адресов", u"",
    /* 4 */ u"", u"состояния датчиков", u"",
    /* 5 */ u"", u"дата\\время прибора в сек", u"",
    /* 6 */ u"", u"автоперевод зима лето", u"",
    /* 7 */ u"", u"зап.опер. архива при внешн пит", u"",
    /* 8 */ u"", u"зап.опер. архива при пит. от батарейки", u"",
    /* 9 */ u"", u"опрос опер. архива при внешн пит", u"",
    /* 10 */ u"", u"опрос опер. архива пит. от батарейки", u"",
    /* 11 */ u"", u"скорость обмена по Modbus", u"",
    /* 12 */ u"", u"состояния TavoM", u"",
    /* 13 */ u"", u"коррекция времени", u"",
    /* 14 */ u"", u"состояние аварий", u"",
    /* 15 */ u"", u"индексы архивов", u"",
    /* 16 */ u"", u"дата.время записи архивов", u"",
    /* 17 */ u"", u"текущий замер одного датчика", u"",
};

// The row is the interval code, the 0..6 that the parameter check admits, and not a count of
// minutes: code 3 means 5 minutes and code 5 means 30.
constexpr std::u16string_view kXmcIntervalTexts[] = {
    /* 0 */ u"немає запису/опитування", u"нет записи/опроса", u"no recording/polling",
    /* 1 */ u"інтервал 1 хв.", u"интервал 1 мин.", u"interval 1 min.",
    /* 2 */ u"інтервал 2 хв.", u"интервал 2 мин.", u"interval 2 min.",
    /* 3 */ u"інтервал 5 хв.", u"интервал 5 мин.", u"interval 5 min.",
    /* 4 */ u"інтервал 10 хв.", u"интервал 10 мин.", u"interval 10 min.",
    /* 5 */ u"інтервал 30 хв.", u"интервал 30 мин.", u"interval 30 min.",
    /* 6 */ u"інтервал 60 хв.", u"интервал 60 мин.", u"interval 60 min.",
};

// On comes first, so a flag where 1 means on cannot serve as the row directly; it would pick the
// text for off.
constexpr std::u16string_view kXmcChgOnOff[] = {
    /* 0 */ u"УВІМК", u"ВКЛ", u"ON",
    /* 1 */ u"ВИМК", u"ВЫКЛ", u"OFF",
};

// The row is the grid column. SetupXmcArcGrids lists fifteen widths in the same order, so a column
// added or moved here has to be added or moved there too.
constexpr std::u16string_view kXmcCurArcHeads[] = {
    /* 0 */ u"ном.зап.", u"ном.зап.", u"rec.no.",
    /* 1 */ u"дата час", u"дата время", u"date time",
    /* 2 */ u"адр.МВ", u"адр.МВ", u"addr.MV",
    /* 3 */ u"стан датчика", u"сост.датчика", u"sensor state",
    /* 4 */ u"кількість Err", u"число Err", u"Err count",
    /* 5 */ u"рівень", u"уровень", u"level",
    /* 6 */ u"температура", u"температура", u"temperature",
    /* 7 */ u"густина", u"плотность", u"density",
    /* 8 */ u"об'єм", u"объём", u"volume",
    /* 9 */ u"маса", u"масса", u"mass",
    /* 10 */ u"% заповнення", u"% заполнения", u"% filled",
    /* 11 */ u"тиск", u"давление", u"pressure",
    /* 12 */ u"загазованість", u"загазованность", u"gas contamination",
    /* 13 */ u"стан приладу пот.", u"сост.прибора тек.", u"device state cur.",
    /* 14 */ u"стан приладу нак.", u"сост.прибора нак.", u"device state acc.",
};

// Column 3, the variable type, has a head like the others, but the grid setup gives it width 1. It
// has to keep its row, or the heads after it would slide one column to the left.
constexpr std::u16string_view kXmcChgArcHeads[] = {
    /* 0 */ u"ном.зап.", u"ном.зап.", u"rec.no.",
    /* 1 */ u"дата час", u"дата время", u"date time",
    /* 2 */ u"адреса змінної", u"адрес переменной", u"variable address",
    /* 3 */ u"тип змінної", u"тип переменной", u"variable type",
    /* 4 */ u"рівень доступу", u"уровень доступа", u"access level",
    /* 5 */ u"ім'я параметра", u"имя параметра", u"parameter name",
    /* 6 */ u"старе значення", u"старое значение", u"old value",
    /* 7 */ u"нове значення", u"новое значение", u"new value",
};

// Rows 1 and 3 carry the same head, but the setup hides column 3, so one date column is seen. The
// table must stay at six rows: a seventh head would go to column 6 and be overwritten by S01.
constexpr std::u16string_view kXmcAlArcHeads[] = {
    /* 0 */ u"ном.зап.", u"ном.зап.", u"rec.no.",
    /* 1 */ u"дата час", u"дата время", u"date time",
    /* 2 */ u"сер.ном.", u"сер.ном.", u"ser.no.",
    /* 3 */ u"дата час", u"дата время", u"date time",
    /* 4 */ u"біти за добу", u"биты за сутки", u"bits per day",
    /* 5 */ u"сек.за добу", u"сек.в сутках", u"sec. per day",
};

// Here the grid rows are sensors, so column 0 is headed as a name and filled with S01..S31 instead
// of record numbers.
constexpr std::u16string_view kXmcAlSensHeads[] = {
    /* 0 */ u"ім'я", u"имя", u"name",
    /* 1 */ u"сек.ПОЧАТКУ аварії", u"сек.НАЧАЛА аварии", u"sec. alarm START",
    /* 2 */ u"сек.КІНЦЯ аварії", u"сек.ОКОНЧ. аварии", u"sec. alarm END",
    /* 3 */ u"сум. трив.в сек.", u"сумм. длит.в сек.", u"total dur. sec.",
    /* 4 */ u"кількість повторів", u"число повторов", u"repetitions",
    /* 5 */ u"адреса датчика на шині", u"адрес датчика на шине", u"sensor bus address",
    /* 6 */ u"стан обмінів по шині", u"состояние обменов по шине", u"bus exchange state",
    /* 7 */ u"кількість помилок при обмінах", u"число ошибок при обменах", u"exchange errors",
};

// XmcWriteValue picks rows 2 and 3 by number for a refused address or date. Row 1 ends in a colon
// and a blank, so that further text can follow it.
constexpr std::u16string_view kXmcMessages[] = {
    /* 0 */ u"немає завдань!", u"нет заданий!", u"no tasks!",
    /* 1 */ u"Файл архіву не створено, записи не зберігаються: ",
            u"Файл архива не создан, записи не сохраняются: ", u"Archive file not made, records are not stored: ",
    /* 2 */ u"Адреси датчиків: допустимий набір 0..255!", u"Адреса датчиков: допустимый набор 0..255!",
            u"Sensor addresses: allowed 0..255!",
    /* 3 */ u"Помилка набору параметра - \"Дата/час\"", u"Ошибка набора параметра - \"Дата/время\"",
            u"Parameter entry error - \"Date/time\"",
};

// The names are plain pointers and must end in a zero character, because QString::fromUtf16 gets
// no length and reads up to it.
struct RegName {
  quint16 address;
  const char16_t* ua;
  const char16_t* ru;
  const char16_t* en;
};

// The size is written out: with fewer entries than 22 the rest would be zero-filled, with null
// names, and with more the code would not compile. Each address occurs once. The last entry,
// 0x0FFF, has the ditto text as its name but still counts as a known register.
constexpr std::array<RegName, 22> kRegNames = {{
    {0x0000, u"Заводський номер", u"Заводской номер", u"Serial number"},
    {0x0010, u"Дата ініціалізації", u"Дата инициализации", u"Initialisation date"},
    {0x0020, u"Адреси датчиків", u"Адреса датчиков", u"Sensor addresses"},
    {0x0030, u"Резерв", u"Резерв", u"Reserve"},
    {0x0040, u"Назва організації", u"Название организации", u"Organisation name"},
    {0x0050, u"Адреса", u"Адрес", u"Address"},
    {0x0060, u"EIC", u"EIC", u"EIC"},
    {0x0200, u"Дата/час", u"Дата/время", u"Date/time"},
    {0x0210, u"Корекція часу", u"Коррекция времени", u"Time correction"},
    {0x0220, u"Автоперехід З/Л", u"Автоперевод З/Л", u"Auto DST W/S"},
    {0x0230, u"Зап.опер.архіву зовн.живлення", u"Зап.опер.архива внеш.питание", u"Oper.archive rec. ext.power"},
    {0x0240, u"Зап.опер.архіву батарейка", u"Зап.опер.архива батарейка", u"Oper.archive rec. battery"},
    {0x0250, u"Час опитування датчиків зовн.жив.", u"Вр.опроса датчиков внеш.пит.", u"Sensor polling ext.power"},
    {0x0260, u"Час опитування датчиків жив.батар.", u"Вр.опроса датчиков пит.батар.", u"Sensor polling battery"},
    {0x0270, u"Швидкість  Modbus", u"Скорость  Modbus", u"Modbus  speed"},
    {0x0600, u"Оператор А", u"Оператор А", u"Operator A"},
    {0x0610, u"Оператор B", u"Оператор B", u"Operator B"},
    {0x0620, u"Оператор C", u"Оператор C", u"Operator C"},
    {0x0630, u"Адміністратор", u"Администратор", u"Administrator"},
    {0x0640, u"Повірник", u"Поверитель", u"Verifier"},
    {0x0650, u"Паролі ABCD", u"Пароли ABCD", u"Passwords ABCD"},
    {0x0FFF, u"--\"\"--", u"--\"\"--", u"--\"\"--"},
}};

}  // namespace

// A const object at namespace scope is normally private to its source file. The extern
// declarations in the included header are what make these visible elsewhere, while the arrays
// behind them stay local.
const shell::Lang3Table StepTavoMCaps{kStepTavoMCaps};
const shell::Lang3Table XmcStatusTexts{kXmcStatusTexts};
const shell::Lang3Table XmcCmdCaps{kXmcCmdCaps};
const shell::Lang3Table XmcIntervalTexts{kXmcIntervalTexts};
const shell::Lang3Table XmcChgOnOff{kXmcChgOnOff};
const shell::Lang3Table XmcCurArcHeads{kXmcCurArcHeads};
const shell::Lang3Table XmcChgArcHeads{kXmcChgArcHeads};
const shell::Lang3Table XmcAlArcHeads{kXmcAlArcHeads};
const shell::Lang3Table XmcAlSensHeads{kXmcAlSensHeads};
const shell::Lang3Table XmcMessages{kXmcMessages};

// The ditto result does not prove that an address is missing, since 0x0FFF yields the same text;
// XmcRegisterKnown tells the two apart.
QString XmcRegisterName(quint16 address, int lang) {
  for (const RegName& r : kRegNames) {
    if (r.address != address) continue;
    // Language 1 is Ukrainian and 3 is English; any other value, 0 included, falls back to
    // Russian.
    return QString::fromUtf16(lang == 1 ? r.ua : lang == 3 ? r.en : r.ru);
  }
  return XmcDitto();
}

// Only exact addresses match: 0x0010 is known, 0x0011 is not.
bool XmcRegisterKnown(quint16 address) {
  for (const RegName& r : kRegNames)
    if (r.address == address) return true;
  return false;
}

}  // namespace devices
