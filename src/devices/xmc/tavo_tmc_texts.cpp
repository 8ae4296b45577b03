/*
 * Holds the window's texts in Ukrainian, Russian and English, in that order. The caption table is
 * read in two ways: TavoTMCCaps gives the whole of it, for matching captions to control names, and
 * TavoTMCText picks one text by row and language. The other three arrays are flat runs of strings,
 * three to an entry, wrapped as Lang3Table objects for the sensor table, the archive index and the
 * state list. A row is known by its position, so inserting or moving one shifts the meaning of the
 * numbers that refer to it.
 */
#include "tavo_tmc_texts.h"

namespace devices {
namespace {

// Rows 0..21 have no control and must stay in the order of TavoTMCRow; TfTavoTM_C is row 22, which
// is kRowFirstControl. From there on a row is tied to its control by name, spelled as in
// TAVO_TMC_CONTROLS. The four interval fields appear twice: rows 13..16 give plain one-line names
// for messages, while the control rows carry a \r line break and a star that points to the legend
// in Label1. That legend maps codes to minutes unevenly: code 3 means 5 minutes and code 6 means
// 60, so a code is not a number of minutes.
constexpr TavoTMCCaption kCaps[] = {
    {nullptr, {u"ПАРАМЕТРИ", u"ПАРАМЕТРЫ", u"PARAMETERS"}},
    {nullptr, {u"Прогр.параметри", u"Прогр.параметры", u"Prog.parameters"}},
    {nullptr, {u"Виміри", u"Измерения", u"Measurements"}},
    {nullptr, {u"Архіви", u"Архивы", u"Archives"}},
    {nullptr, {u"Оперативний", u"Оперативный", u"Operative"}},
    {nullptr, {u"Аварійний", u"Аварийный", u"Alarm"}},
    {nullptr, {u"Втручання", u"Вмешательства", u"Interventions"}},
    {nullptr, {u"прочитайте параметри!", u"прочитайте параметры!", u"read the parameters!"}},
    {nullptr, {u"адаптер", u"адаптер", u"adapter"}},
    {nullptr, {u"допустимий набір 0..6!", u"допустимый набор 0..6!", u"allowed set 0..6!"}},
    {nullptr, {u"Помилка набору параметра - ", u"Ошибка набора параметра - ", u"Parameter entry error - "}},
    {nullptr, {u"Корекція  часу", u"Коррекция  времени", u"Time  correction"}},
    {nullptr, {u"Автоперехід З/Л", u"Автоперевод З/Л", u"Auto W/S change"}},
    {nullptr, {u"Запис опер. архіву при зовнішньому живленні", u"Запись опер. архива при внешнем питании",
               u"Operative archive recording on external power"}},
    {nullptr, {u"Запис опер. архіву при живленні  від батарейки", u"Запись опер. архива при питании  от батарейки",
               u"Operative archive recording on  battery power"}},
    {nullptr, {u"Час опитування пристроїв із зовнішнім живленням", u"Время опроса устройств с внешним питанием",
               u"Polling time of devices on external power"}},
    {nullptr, {u"Час опитування пристроїв при живленні від батарейки",
               u"Время опроса устройств при питании от батарейки", u"Polling time of devices on battery power"}},
    {nullptr, {u"ПАРОЛЬ", u"ПАРОЛЬ", u"PASSWORD"}},
    {nullptr, {u"Запис не виконано - ", u"Запись не выполнена - ", u"Write not done - "}},
    {nullptr, {u"Пул адрес датчиків", u"Пул адресов датчиков", u"Sensor address pool"}},
    {nullptr, {u"Дата/час", u"Дата/время", u"Date/time"}},
    {nullptr, {u"Швидкість обміну", u"Скорость обмена", u"Exchange speed"}},
    {"TfTavoTM_C", {u"ТАВО-TM_C", u"ТАВО-TM_C", u"TAVO-TM_C"}},
    {"eSerNum", {u"сер.номер", u"сер.номер", u"serial No."}},
    {"eVersPO", {u"версія ПЗ", u"версия ПО", u"software version"}},
    {"cbTablSens", {u"Таблиця датчиків - \"сховати\"", u"Таблица датчиков - \"спрятать\"", u"Sensor table - \"hide\""}},
    {"meDate", {u"Дата", u"Дата", u"Date"}},
    {"meTime", {u"Час", u"Время", u"Time"}},
    {"cbDT_IBM", {u"установка годинника за комп'ютером", u"установка часов по компьютеру",
                  u"clock set from the computer"}},
    {"cbWinterSummer", {u"Автоперехід З/Л", u"Автоперевод З/Л", u"Auto W/S change"}},
    {"seOperUexx", {u"* Запис опер. архіву при\rзовнішньому живленні", u"* Запись опер. архива при\rвнешнем питании",
                    u"* Operative archive recording\ron external power"}},
    {"seOperUbat", {u"* Запис опер. архіву при\rживленні  від батарейки", u"* Запись опер. архива при\rпитании  от батарейки",
                    u"* Operative archive recording\ron  battery power"}},
    {"seTmExx", {u"* Час опитування пристроїв із \r  зовнішнім живленням", u"* Время опроса устройств с \r  внешним питанием",
                 u"* Polling time of devices \r  on external power"}},
    {"seTmEbat", {u"* Час опитування пристроїв при\r  живленні від батарейки",
                  u"* Время опроса устройств при\r  питании от батарейки", u"* Polling time of devices\r  on battery power"}},
    {"Label1", {u"* 0 - немає запису/опитування; 1 - інтервал 1 хв.; 2 - 2 хв.; 3 - 5 хв.; 4 - 10 хв; 5 -30 хв.; 6 - 60 хв.",
                u"* 0 - нет записи/опроса; 1 - интервал 1 мин.; 2 - 2 мин.; 3 - 5 мин.; 4 - 10 мин; 5 -30 мин.; 6 - 60 мин.",
                u"* 0 - no recording/polling; 1 - interval 1 min.; 2 - 2 min.; 3 - 5 min.; 4 - 10 min; 5 -30 min.; 6 - 60 min."}},
    {"cbSpeed", {u"Швидкість обміну", u"Скорость обмена", u"Exchange speed"}},
    {"lePass", {u"ПАРОЛЬ", u"ПАРОЛЬ", u"PASSWORD"}},
    {"seCorTime", {u"Корекція  часу", u"Коррекция  времени", u"Time  correction"}},
    {"lCorTime", {u"Корекція  часу", u"Коррекция  времени", u"Time  correction"}},
    {"leUcontr", {u"Напруга живлення контролера", u"Напряжение питания контроллера", u"Controller supply voltage"}},
    {"leTcontr", {u"Температура контролера", u"Температура контроллера", u"Controller temperature"}},
    {"leUexx", {u"Напруга зовнішнього джерела", u"Напряжение внешнего источника", u"External source voltage"}},
    {"Ubat", {u"Ресурс батареї", u"Ресурс батареи", u"Battery resource"}},
    {"leCurSost", {u"Стан приладу поточний", u"Состояние прибора текущее", u"Device state, current"}},
    {"leOldSost", {u"Стан приладу попередній", u"Состояние прибора предыдущее", u"Device state, previous"}},
    {"bEraseSost", {u"Скидання стану", u"Сброс состояния", u"State reset"}},
    {"rdXMC", {u"ЧИТАННЯ", u"ЧТЕНИЕ", u"READ"}},
    {"wrPPar_M", {u"ЗАПИС", u"ЗАПИСЬ", u"WRITE"}},
    {"N1", {u"АРХІВИ", u"АРХИВЫ", u"ARCHIVES"}},
    {"N5", {u"ФАЙЛ", u"ФАЙЛ", u"FILE"}},
    {"N2", {u"НАЛАГОДЖЕННЯ", u"ОТЛАДКА", u"DEBUG"}},
    {"MODEM1", {u"MODEM", u"MODEM", u"MODEM"}},
    {"N3", {u"ВИХІД", u"ВЫХОД", u"EXIT"}},
    {"eAdrCur", {u"номер запису", u"номер записи", u"record number"}},
    {"eChg", {u"номер запису", u"номер записи", u"record number"}},
    {"eAlarm", {u"номер запису", u"номер записи", u"record number"}},
    {"sCurEnd", {u"до рядка 1", u"к строке 1", u"to row 1"}},
    {"sChgEnd", {u"до рядка 1", u"к строке 1", u"to row 1"}},
    {"sAlEnd", {u"до рядка 1", u"к строке 1", u"to row 1"}},
    {"sCurBeg", {u"до останнього рядка", u"к последней строке", u"to the last row"}},
    {"sChgBeg", {u"до останнього рядка", u"к последней строке", u"to the last row"}},
    {"sAlBeg", {u"до останнього рядка", u"к последней строке", u"to the last row"}},
    {"sArdCur", {u"до запису з номером", u"к записи с номером", u"to the record numbered"}},
    {"sAdrChg", {u"до запису з номером", u"к записи с номером", u"to the record numbered"}},
    {"sArdAl", {u"до запису з номером", u"к записи с номером", u"to the record numbered"}},
    {"chDeb_M", {u"налагодження", u"отладка", u"debug"}},
    {"bArcCur", {u"оперативний ", u"оперативный ", u"operative "}},
    {"ChgArc", {u"втручань", u"вмешательств", u"interventions"}},
    {"AlarmArc", {u"Аварійний MB", u"Аварийный MB", u"Alarm MB"}},
    {"bAlarmEEx", {u"Аварійний EEx", u"Аварийный EEx", u"Alarm EEx"}},
    {"eHexFloat", {u"hex -> float", u"hex -> float", u"hex -> float"}},
    {"eHexDT", {u"hex -> дата/час", u"hex -> дата/время", u"hex -> date/time"}},
    {"cbDT_sec", {u"секунди", u"секунды", u"seconds"}},
    {"eHexLong", {u"hex -> long", u"hex -> long", u"hex -> long"}},
    {"eHexInt", {u"hex -> int", u"hex -> int", u"hex -> int"}},
};

// Three strings per table row, so language l (1..3) of row r stands at position 3 * r + l - 1. The
// Russian name of row 5, "Плотность", is at 3 * 5 + 1 = 16. The eleven entries match kSensRows of
// the record; a new sensor row needs both a full triple here and a larger grid.
constexpr std::u16string_view kSensorRowNames[] = {
    /* 0 */ u"№", u"№", u"No.",
    /* 1 */ u"Адреса", u"Адрес", u"Address",
    /* 2 */ u"Стан", u"Состояние", u"State",
    /* 3 */ u"Рівень", u"Уровень", u"Level",
    /* 4 */ u"Температура", u"Температура", u"Temperature",
    /* 5 */ u"Густина", u"Плотность", u"Density",
    /* 6 */ u"Об'єм", u"Объём", u"Volume",
    /* 7 */ u"Маса", u"Масса", u"Mass",
    /* 8 */ u"% заповнення", u"% заполнения", u"% filled",
    /* 9 */ u"Тиск", u"Давление", u"Pressure",
    /* 10 */ u"Загазованість", u"Загазованность", u"Gas level",
};

// Entries 0..2 are column heads and 3..6 are row names, so grid row r takes entry r + 2: row 1 is
// entry 3, the operative archive, and row 4 is entry 6, the alarm archive. The order differs from
// the archive tabs in kCaps, where alarm comes before interventions, so the two sets of numbers
// can't be exchanged.
constexpr std::u16string_view kArcIndexCaps[] = {
    /* 0 */ u"архів", u"архив", u"archive",
    /* 1 */ u"номер останнього запису", u"номер последней записи", u"number of the last record",
    /* 2 */ u"дата останнього запису", u"дата последней записи", u"date of the last record",
    /* 3 */ u"Оперативний архів", u"Оперативный архив", u"Operative archive",
    /* 4 */ u"втручань", u"вмешательств", u"interventions",
    /* 5 */ u"службовий", u"служебный", u"service",
    /* 6 */ u"аварійний", u"аварийный", u"alarm",
};

// After the caption and the exit hint, entry 2 + n describes bit n of a sensor's state byte. Bit 4
// has the value 0x10 and so takes entry 6, the hardware time-out. The bit value is also written
// inside each text, in all three languages, so moving an entry means changing the text as well.
// Several bits can be set at once: 0x12 combines 0x02, a checksum error, with 0x10, no reply.
constexpr std::u16string_view kSostCaps[] = {
    /* 0 */ u"ПОМИЛКИ", u"ОШИБКИ", u"ERRORS",
    /* 1 */ u"Вихід - \"Esc\"", u"Выход - \"Esc\"", u"Exit - \"Esc\"",
    /* 2 */ u"0x01 - датчик вимкнено (адреса = 0)", u"0x01 - датчик отключен (адрес = 0)",
            u"0x01 - sensor switched off (address = 0)",
    /* 3 */ u"0x02 - err crc - помилка контрольної суми", u"0x02 - err crc - ошибка контрольной суммы",
            u"0x02 - err crc - checksum error",
    /* 4 */ u"0x04 - err не та адреса у відповіді", u"0x04 - err не тот адрес в ответном сообщении",
            u"0x04 - err wrong address in the reply",
    /* 5 */ u"0x08 - err відповідь з бітом помилки у функції Modbus", u"0x08 - err ответ с битом ошибки в функции Modbus",
            u"0x08 - err reply with the error bit in the Modbus function",
    /* 6 */ u"0x10 - err немає відповіді - таймаут апаратний", u"0x10 - err нет ответа - таймаут аппаратный",
            u"0x10 - err no reply - hardware time-out",
    /* 7 */ u"0x20 - err немає відповіді - таймаут програмний", u"0x20 - err нет ответа - таймаут программный",
            u"0x20 - err no reply - software time-out",
    /* 8 */ u"0x40 - err немає даних від пристрою при опитуванні  адаптером",
            u"0x40 - err нет данных от устройства при опросе  адаптером",
            u"0x40 - err no data from the device when polled by  the adapter",
    /* 9 */ u"0x80 - датчик не підключено (Uвим=0)", u"0x80 - датчик не подключен (Uизм=0)",
            u"0x80 - sensor not connected (Umeas=0)",
};

}  // namespace

// The span views the static table, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const TavoTMCCaption> TavoTMCCaps() { return kCaps; }

// Takes the language as 1 Ukrainian, 2 Russian, 3 English, while the text array counts from 0. Row
// 7 in language 3 gives "read the parameters!"; the same row in language 1 gives "прочитайте
// параметри!".
QString TavoTMCText(int row, int lang) {
  // A row outside the table gives a null QString instead of reading past the array, so a wrong row
  // shows up as a blank text.
  if (row < 0 || row >= int(std::size(kCaps))) return {};
  // A language outside 1..3 falls back to index 1, Russian: 3 becomes 2, but 0 and 4 both become
  // 1.
  const int l = lang >= 1 && lang <= 3 ? lang - 1 : 1;
  const std::u16string_view t = kCaps[row].text[l];
  // The length is passed because a string_view does not promise a closing zero. fromUtf16 copies
  // the characters, so the result does not depend on the table.
  return QString::fromUtf16(t.data(), qsizetype(t.size()));
}

// The extern declarations in the header give these const objects external linkage; without them a
// const at namespace scope would be private to this source file. The arrays are constexpr, so
// their contents are in place before the tables are constructed.
const shell::Lang3Table XmcSensorRowNames{kSensorRowNames};
const shell::Lang3Table XmcArcIndexCaps{kArcIndexCaps};
const shell::Lang3Table XmcSostCaps{kSostCaps};

}  // namespace devices
