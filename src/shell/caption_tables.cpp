/*
 * Holds the program's fixed texts in read-only arrays and hands them out by number. A
 * three-language table is one flat array with three entries per row, in the order Ukrainian,
 * Russian, English; Lang3Table::Text turns a row and a language into an index. A plain table has
 * one text per index and goes through TextTable::Text. Texts are known by position alone, so a new
 * one belongs at the end of its table: an insertion would shift every later number.
 */
#include "caption_tables.h"

namespace shell {
namespace {

// Texts are kept exactly, blanks, quotes and carriage returns (two-line captions) included.

constexpr std::u16string_view kSensorModeCaps[] = {
    /* 0 */ u"ВІДКЛ", u"ОТКЛ", u"OFF",
    /* 1 */ u"ДАТЧИК", u"ДАТЧИК", u"SENSOR",
    /* 2 */ u"10імп/м.куб.роб", u"10имп/м.куб.раб", u"10imp/m.cub.work",
    /* 3 */ u"1імп/м.куб.роб", u"1имп/м.куб.раб", u"1imp/m.cub.work",
    /* 4 */ u"10імп/м.куб.стд", u"10имп/м.куб.стд", u"10imp/m.cub.st.",
    /* 5 */ u"1імп/м.куб.стд", u"1имп/м.куб.стд", u"1imp/m.cub.",
    /* 6 */ u"ОПТРОН", u"ОПТРОН", u"optocoupler",
    /* 7 */ u"ГЕРКОН", u"ГЕРКОН", u"magnetic switch",
    /* 8 */ u"ОПТР.ВЧ", u"ОПТР.ВЧ", u"OPT.HF",
    /* 9 */ u"НЕВЕД-ИЙ", u"НЕИЗ-ЫЙ", u"UNKNOWN",
    /* 10 */ u"ПОВЕРЯЧ", u"ПОВ-ЛЬ", u"VERIFIER",
    /* 11 */ u"Конфігур.", u"Конфигур.", u"Configurator",
    /* 12 */ u"МАЙСТЕР_F", u"МАСТ._F", u"MASTER_F",
    /* 13 */ u"МАЙСТЕР_E", u"МАСТ._E", u"MASTER_E",
    /* 14 */ u"ОПЕР._C", u"ОПЕР._C", u"OPERATOR_C",
    /* 15 */ u"ОПЕР._B", u"ОПЕР._B", u"OPERATOR_B",
    /* 16 */ u"ОПЕР._A", u"ОПЕР._A", u"OPERATOR_A",
    /* 17 */ u"\" Записати?", u"\" Записать?", u"\" Write it down?",
    /* 18 */ u"Немає з’єднання з модемом!", u"Нет соединения с модемом!", u"No connection to modem!",
    /* 19 */ u"Увага!!! Модем відключається від лінії.", u"Внимание!!! Модем отключается от линии.", u"Attention!!! The modem is disconnected from the line.",
    /* 20 */ u"Файл:", u"Файл: ", u"File:",
    /* 21 */ u"EXE-файл: \"", u"EXE-файл: \"", u"EXE file: \"",
    /* 22 */ u"Підприємство: \"", u"Предприятие: \"", u"Company: \"",
    /* 23 */ u"\" Записати?", u"\" Записать?", u"\"Write it down?",
    /* 24 */ u"Ветку трубопроводу: \"", u"Ветку трубопровода: \"", u"Pipeline branch: \"",
    /* 25 */ u"Ошибка обміну по LPT", u"Ошибка обмена по LPT", u"LPT exchange error",
};

// The version text in row 2 is spelled out in each language, so a new version number has to be
// entered three times. The leading blank in the Russian and English texts of row 4 is part of the
// caption.
constexpr std::u16string_view kAboutCaps[] = {
    /* 0 */ u"Про програму", u"О программе", u"About the program",
    /* 1 */ u"Програмне забезпечення", u"Программное обеспечение", u"Software",
    /* 2 */ u"Версія 3.66", u"Версия 3.66", u"Version 3.66",
    /* 3 */ u"", u"", u"",
    /* 4 */ u"WinXP, Win7,Win8,Win10", u" WinXP, Win7,Win8,Win10", u" WinXP, Win7,Win8,Win10",
    /* 5 */ u"Адреса: див. документацію", u"Адрес: см. документацию", u"Address: see the documentation",
    /* 6 */ u"Телефон: -", u"Телефон: -", u"Telephone: -",
    /* 7 */ u"E-mail: -", u"E-mail: -", u"E-mail: -",
    /* 8 */ u"Web: -", u"Web: -", u"Web: -",
    /* 9 */ u"ТАК", u"ДА", u"YES",
};

// Row 1 names the keys F10 and Space and has to agree with the keys the waiting window accepts.
// Row 2 is the question asked before a database write is stopped. Row 1 in English is entry 1 * 3
// + 2 = 5.
constexpr std::u16string_view kWaitStopCaps[] = {
    /* 0 */ u"ЧЕКАЙТЕ", u"ОЖИДАЙТЕ", u"WAIT",
    /* 1 */ u"Зупинка - клавіша \"F10\" або \"Space\"", u"Останов  - клавиша   \"F10\" или \"Space\"", u"Stop - key \"F10\" or \"Space\"",
    /* 2 */ u"Запис БД зупинити?", u"Запись БД остановить?", u"Stop writing database?",
};

// A table of a single row: row 0 is the only valid one, and row 1 already gives an empty string.
// The same three words open kWaitStopCaps and kWaitArcCaps, so a change of wording has to be made
// in all three tables.
constexpr std::u16string_view kWaitCaps[] = {
    /* 0 */ u"ЧЕКАЙТЕ", u"ОЖИДАЙТЕ", u"WAIT",
};

// Unlike kWaitStopCaps, the hint in row 1 offers F10 alone, without Space, so the two tables
// cannot stand in for each other. Row 2 is no hint but the result text for an archive without
// information.
constexpr std::u16string_view kWaitArcCaps[] = {
    /* 0 */ u"ЧЕКАЙТЕ", u"ОЖИДАЙТЕ", u"WAIT",
    /* 1 */ u"Зупинка - клавіша \"F10\"", u"Останов  - клавиша   \"F10\"", u"Stop - key \"F10\"",
    /* 2 */ u"В АРХІВІ НЕМАЄ ІНФОРМАЦІЇ", u"В АРХИВЕ НЕТ ИНФОРМАЦИИ", u"THERE IS NO INFO IN THE ARCHIVE",
};

// Rows 6 and 7 are the two halves of one question. The first ends with an opening quote and the
// second starts with the closing one, so a row name put between them comes out quoted: Строку
// "12" Удалить? The blanks before the column heads in rows 1 and 2 belong to the texts; the
// English heads have none.
constexpr std::u16string_view kAdrEditorCaps[] = {
    /* 0 */ u"Редактор адрес коректорів", u"Редактор адресов корректоров", u"Corrector address editor",
    /* 1 */ u"  АДРЕСА ", u"  АДРЕС ", u"THE ADDRESS",
    /* 2 */ u"  КОМЕНТАР", u"  КОММЕНТАРИЙ", u"COMMENT",
    /* 3 */ u"Вилучити", u"Удалить", u"Delete",
    /* 4 */ u"Зберегти", u"Сохранить", u"Save",
    /* 5 */ u"Скасування", u"Отмена", u"Cancel",
    /* 6 */ u"Рядок \"", u"Строку  \"", u"String \"",
    /* 7 */ u"\" Вилучити?", u"\" Удалить?", u"\" Delete?",
};

// Rows 0 to 3 label the address selection, while row 4 is the message for an address that was
// determined wrongly. The number in "N1" of row 3 is plain text, not a place to be filled in, so
// another number needs a text of its own.
constexpr std::u16string_view kAdrSelectCaps[] = {
    /* 0 */ u"ВИБІР АДРЕСИ КОРЕКТОРА", u"ВЫБОР АДРЕСА КОРРЕКТОРА", u"SELECTION OF THE ADDRESS OF THE CORRECTOR",
    /* 1 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 2 */ u"адреси коректрів у системі", u"адреса корректров в системе", u"addresses of correctors in the system",
    /* 3 */ u"коректор N1", u"корректор N1", u"corrector N1",
    /* 4 */ u"Адреса коректора визначено неправильно !!!", u"Адрес корректора определен неверно !!!", u"The address of the corrector is incorrect !!!",
};

// Device names and polling captions share this table. Rows 11, 14, 16 and 18 hold the same word
// for polling, yet each has its own number, so a new wording must be put into all four. Row 21
// holds a carriage return and shows as two lines. Some names differ between languages in their
// letters, as in row 24, so the text of one language is no key for another.
constexpr std::u16string_view kEditionMenuCaps[] = {
    /* 0 */ u"uVOR", u"uVOR", u"uVOR",
    /* 1 */ u"ПЛХ", u"ПЛХ", u"PLH",
    /* 2 */ u"ТАВО-ТСГ", u"ТАВО-ТСГ", u"TAVO-TSG",
    /* 3 */ u"ТАВО-TM/ДТ", u"ТАВО-TM/ДТ", u"TAVO-TM/DT",
    /* 4 */ u"ТАВО-TM-C", u"ТАВО-TM-C", u"TAVO-TM-C",
    /* 5 */ u"ПЛХ-W", u"ПЛХ-W", u"PLH-W",
    /* 6 */ u"ТАВО-ТСД", u"ТАВО-ТСД", u"TAVO-TSD",
    /* 7 */ u"ОПИТУВАННЯ ПЛХ", u"ОПРОС ПЛХ", u"REQUESTS PLH",
    /* 8 */ u"Номер ПЛХ", u"Номер ПЛХ", u"PLH number",
    /* 9 */ u"Клієнт", u"Клиент", u"Client",
    /* 10 */ u"Адреса", u"Адрес", u"The address",
    /* 11 */ u"ОПИТУВАННЯ", u"ОПРОС", u"REQUESTS",
    /* 12 */ u"Номер", u"Номер", u"Number",
    /* 13 */ u"ГРП", u"ГРП", u"GCP",
    /* 14 */ u"ОПИТУВАННЯ", u"ОПРОС", u"REQUESTS",
    /* 15 */ u"TM/Д", u"TM/Д", u"TM/D",
    /* 16 */ u"ОПИТУВАННЯ", u"ОПРОС", u"REQUESTS",
    /* 17 */ u"ВОДА", u"ВОДА", u"WATER",
    /* 18 */ u"ОПИТУВАННЯ", u"ОПРОС", u"REQUESTS",
    /* 19 */ u"Датчик", u"Датчик", u"Sensor",
    /* 20 */ u"ТАВО-TM", u"ТАВО-TM", u"TAVO-TM",
    /* 21 */ u"КОРЕКТОР\rОБ’ЄМУ ГАЗУ", u"КОРРЕКТОР\rОБЪЕМА ГАЗА", u"GAS VOLUME\rCORRECTOR",
    /* 22 */ u"ТАВО-ТМКБ", u"ТАВО-ТМКБ", u"TAVO-TMKB",
    /* 23 */ u"ТАВО-TM_C", u"ТАВО-TM_C", u"TAVO-TM_S",
    /* 24 */ u"ТАВО-TMAC", u"ТАВО-TMAC", u"TAVO-TMAS",
};

// Rows 0 to 3 are single words and rows 4 and 5 the longer help entries. The last valid entry is
// row 5 in English, 5 * 3 + 2 = 17. The three dots in row 4 are part of the caption.
constexpr std::u16string_view kMainMenuCaps[] = {
    /* 0 */ u"КОРЕКТОР", u"КОРРЕКТОР", u"CORRECTOR",
    /* 1 */ u"НАЛАШТУВАННЯ", u"УСТАНОВКИ", u"SETTINGS",
    /* 2 */ u"ДОВІДКА", u"СПРАВКА", u"HELP",
    /* 3 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 4 */ u"ПРО ПРОГРАМУ ...", u"О ПРОГРАММЕ ...", u"ABOUT THE PROGRAM ...",
    /* 5 */ u"ІНСТРУКЦІЯ ПЗ", u"ИНСТРУКЦИЯ ПО", u"SOFTWARE MANUAL",
};

// Row 8 ends with an opening quote: the caller adds the name of the other side and the closing
// quote. Row 5 is complete in itself, as its quotes already surround the field name. Rows 0 to 2
// are short captions, whereas rows 5, 6 and 11 report why a connection is not made.
constexpr std::u16string_view kModemDialCaps[] = {
    /* 0 */ u"З’ЄДНАННЯ", u"СОЕДИНЕНИЕ", u"CONNECTION",
    /* 1 */ u"СТОП", u"СТОП", u"STOP",
    /* 2 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 3 */ u"до з’єднання пройшло:", u"до соединения прошло:", u"passed before the connection:",
    /* 4 */ u"Телефон:", u"Телефон:", u"Telephone:",
    /* 5 */ u"Немає інформації \"Телефон:\"", u"Нет информации \"Телефон:\"", u"No information \"Phone:\"",
    /* 6 */ u"Увага!!! Порт зайнятий", u"Внимание!!!  Порт занят", u"Attention!!! Port busy",
    /* 7 */ u"Відповідь модему:", u"Ответ модема:", u"Modem response:",
    /* 8 */ u"Встановлено з’єднання з - \"", u"Установлено соединение с  -  \"", u"Connected to - \"",
    /* 9 */ u"довідник телефонів", u"справочник телефонов", u"telephone directory",
    /* 10 */ u"МОДЕМ", u"МОДЕМ", u"MODEM",
    /* 11 */ u"ПОМИЛКА COM порту", u"ОШИБКА COM порта", u"COM port ERROR",
};

// Rows 0 to 19 are mostly labels of the settings, and rows 20 to 27 are messages about a failed
// exchange or write. Rows 0, 1 and 4 to 7 contain a carriage return, which splits the label into
// two lines. Row 24 ends with an opening quote and needs a name and a closing quote after it. Rows
// 25 and 27 start with a blank in some languages only, so text joined in front of them is spaced
// differently by language.
constexpr std::u16string_view kSettingsCaps[] = {
    /* 0 */ u"Рядок ініціалізації\rмодема", u"Строка инициализации\rмодема", u"Modem initialization\rstring",
    /* 1 */ u"Час до розриву\rз’єднання після опитування (сек)", u"Время до разрыва\rсоединения после опроса (сек)", u"Time to disconnect\rafter polling (sec)",
    /* 2 */ u"RS-232 (кабель чи модем)", u"RS-232 (кабель или модем)", u"RS-232 (cable or modem)",
    /* 3 */ u"Номер порту", u"Номер порта", u"Port number",
    /* 4 */ u"Швидкість обміну\rпо RS-232", u"Скорость обмена\rпо RS-232", u"RS-232 exchange\rrate",
    /* 5 */ u"Тайм -аут із\rчитання (мс.)", u"Тайм -аут по\rчтению (мс.)", u"Read\rtimeout (ms)",
    /* 6 */ u"Тайм -аут із\rзапису (мс.)", u"Тайм -аут по\rзаписи (мс.)", u"Write \rTimeout (ms)",
    /* 7 */ u"Кількість повторів\rобмін по RS", u"Кол-во повторов\rобм. по RS", u"Number of exchange\rrepetitions. by RS",
    /* 8 */ u"дод. функції", u"доп.функции", u"additional functions",
    /* 9 */ u"откл.модема під час опитування приладу", u"откл.модема при опросе прибора", u"disabling the modem when polling the device",
    /* 10 */ u"мова ПЗ", u"язык ПО", u"software language",
    /* 11 */ u"модем", u"модем", u"modem",
    /* 12 */ u"НАЛАШТУВАННЯ", u"УСТАНОВКИ", u"SETTINGS",
    /* 13 */ u"ЗБЕРЕГТИ", u"СОХРАНИТЬ", u"SAVE",
    /* 14 */ u"КОНТРОЛЬ RS", u"КОНТРОЛЬ RS", u"RS CONTROL",
    /* 15 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 16 */ u"ТАВО-N", u"ТАВО-N", u"TAVO-N",
    /* 17 */ u"ДРН-2Mb", u"ДРН-2Mb", u"DRN-2Mb",
    /* 18 */ u"Модем", u"Модем", u"Modem",
    /* 19 */ u"відкл.модему під час опитув.приладу", u"откл.модема при опросе прибора", u"stop mod.when polling the device",
    /* 20 */ u"ЗАПИС НЕМОЖЛИВИЙ, НЕМАЄ ДОПУСК", u"ЗАПИСЬ НЕВОЗМОЖНА, НЕТ ДОПУСКА", u"WRITE IS NOT POSSIBLE, NO PERMISSION",
    /* 21 */ u"Номер коректора не збігся!", u"Номер корректора не совпал!!!", u"Corrector number did not match!",
    /* 22 */ u"Помилкова команда!", u"Ошибочная команда!!!", u"Error command!",
    /* 23 */ u"Помилкове значення", u"Ошибочное значение", u"Erroneous value",
    /* 24 */ u"помилка обміну коректор -> \"", u"ошибка обмена корректор -> \"", u"exchange error corrector -> \"",
    /* 25 */ u"повтор обміну!", u" повтор обмена!!!", u"exchange repeat!",
    /* 26 */ u"немає відповіді від коректора!", u"нет ответа от корректора!!!", u"No response from corrector!",
    /* 27 */ u"- ПОМИЛКА!", u" - ОШИБКА!!!", u" - ERROR!",
};

// Rows 12 and 13 repeat rows 4 and 5, and rows 9 to 11 repeat 6 to 8, so a changed wording needs
// both places. Rows 16 to 19 cover two choices: start at 16, add 2 for a leased line and 1 when
// the modem is at the corrector. A leased line with the modem at the corrector is therefore 16 + 2
// + 1 = 19. The two slashes opening row 28 are part of the text.
constexpr std::u16string_view kDebugModemCaps[] = {
    /* 0 */ u"ОЧИЩЕННЯ ВІКОН ПЕРЕГЛЯДУ", u"ОЧИСТКА ОКОН ПРОСМОТРА", u"CLEANING VIEW WINDOWS",
    /* 1 */ u"ІНІЦІАЛІЗАЦІЯ RS-232", u"ИНИЦИАЛИЗАЦИЯ RS-232", u"INITIALIZING RS-232",
    /* 2 */ u"НАЛАШТУВАННЯ", u"УСТАНОВКИ", u"SETTINGS",
    /* 3 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 4 */ u"ПЕРЕДАЧА", u"ПЕРЕДАЧА", u"TRANSFER",
    /* 5 */ u"ПРИЙОМ", u"ПРИЕМ", u"RECEPTION",
    /* 6 */ u"формат \"HEX\"", u"формат \"HEX\"", u"\"HEX\" format",
    /* 7 */ u"Символи", u"Символы", u"Symbols",
    /* 8 */ u"Час", u"Время", u"Time",
    /* 9 */ u"формат \"HEX\"", u"формат \"HEX\"", u"\"HEX\" format",
    /* 10 */ u"Символи", u"Символы", u"Symbols",
    /* 11 */ u"Час", u"Время", u"Time",
    /* 12 */ u"ПЕРЕДАЧА", u"ПЕРЕДАЧА", u"TRANSFER",
    /* 13 */ u"ПРИЙОМ", u"ПРИЕМ", u"RECEPTION",
    /* 14 */ u"Зберегти", u"Сохранить", u"Save",
    /* 15 */ u"Додати", u"Добавить", u"Add",
    /* 16 */ u"Комутована лінія - модем підключено до комп’ютера", u"Коммутируемая линия - модем подключен к компьютеру", u"Dial-up line - the modem is connected to the computer",
    /* 17 */ u"Комутована лінія - модем підключений до коректора", u"Коммутируемая линия - модем подключен к корректору", u"Dial-up line - modem connected to corrector",
    /* 18 */ u"Виділена лінія - модем підключено до комп’ютера", u"Выделенная линия - модем подключен к компьютеру", u"Leased line - the modem is connected to the computer",
    /* 19 */ u"Виділена лінія - модем підключений до коректора", u"Выделенная линия - модем подключен к корректору", u"Leased line - the modem is connected to the corrector",
    /* 20 */ u"Рядки ініціалізації", u"Строки инициализации", u"Initialization strings",
    /* 21 */ u"AT команди", u"AT команды", u"AT commands",
    /* 22 */ u"ІНІЦІАЛІЗАЦІЯ МОДЕМУ", u"ИНИЦИАЛИЗАЦИЯ МОДЕМА", u"MODEM INITIALIZATION",
    /* 23 */ u"Пуск", u"Пуск", u"Start",
    /* 24 */ u"", u"", u"",
    /* 25 */ u"", u"", u"",
    /* 26 */ u"", u"", u"",
    /* 27 */ u"", u"", u"",
    /* 28 */ u"//файл \"AT\" команд модему", u"//файл \"AT\" команд модема", u"//file \"AT\" modem commands",
    /* 29 */ u"кіл.б-т =", u"кол.б-т=", u"num.byte=",
    /* 30 */ u"Команда", u"Команда", u"Command",
    /* 31 */ u"Примітка", u"Примечание", u"Note",
    /* 32 */ u"\"AT\" команди збережені", u"\"AT\" команды сохранены", u"\"AT\" commands saved",
    /* 33 */ u"Дані ініціалізації модемів збережено", u"Данные инициализации модемов сохранены", u"Modem initialization data saved",
};

// Rows 8 to 10 put the unit of the field on a second line after a carriage return: lines for the
// top and bottom margins, characters for the left indent. Rows 11 to 13 name the two sources of
// the report totals, the corrector's daily and monthly archives or a calculation from the hourly
// one. The report language has two names, rows 15 and 16, although the captions exist in three
// languages.
constexpr std::u16string_view kPageSetupCaps[] = {
    /* 0 */ u"ТАК", u"ДА", u"YES",
    /* 1 */ u"ВІДМОВА", u"ОТМЕНА", u"CANCEL",
    /* 2 */ u"ПАРАМЕТРИ СТОРІНКИ", u"ПАРАМЕТРЫ СТРАНИЦЫ", u"PAGE SETTINGS",
    /* 3 */ u"Шрифт", u"Шрифт", u"Font",
    /* 4 */ u"Назва", u"Название", u"Name",
    /* 5 */ u"Розмір", u"Размер", u"Size",
    /* 6 */ u"додати шрифт", u"добавить шрифт", u"add font",
    /* 7 */ u"Змінити", u"Изменить", u"Change",
    /* 8 */ u"Верхнє поле\r(кількість рядків)", u"Верхнее поле\r(кол-во строк)", u"Top margin\r(number of lines)",
    /* 9 */ u"Відступ зліва\r(кількість символів)", u"Отступ слева\r(кол-во символов)", u"Left indent\r(number of characters)",
    /* 10 */ u"Нижнє поле\r(кількість рядків)", u"Нижнее поле\r(кол-во строк)", u"Bottom margin\r(number of lines)",
    /* 11 */ u"ПІДСУМКОВІ ДАНІ ЗВІТІВ", u"ИТОГОВЫЕ ДАННЫЕ ОТЧЕТОВ", u"SUMMARY OF THE REPORTS",
    /* 12 */ u"З АРХІВІВ КОРЕКТОРА ДОБОВОГО І МІСЯЧНОГО", u"ИЗ АРХИВОВ КОРРЕКТОРА СУТОЧНОГО И МЕСЯЧНОГО", u"FROM THE ARCHIVES OF THE DAILY AND MONTHLY CORRECTOR",
    /* 13 */ u"РОЗРАХУНОК ЗА ГОДИННИКОМ АРХІВОМ", u"РАСЧЕТ ПО ЧАСОВОМУ АРХИВУ", u"CALCULATION BY HOUR ARCHIVE",
    /* 14 */ u"МОВА ЗВІТУ", u"ЯЗЫК ОТЧЕТА", u"REPORT LANGUAGE",
    /* 15 */ u"УКРАЇНСЬКИЙ", u"УКРАИНСКИЙ", u"UKRAINIAN",
    /* 16 */ u"РОСІЙСЬКИЙ", u"РУССКИЙ", u"RUSSIAN",
    /* 17 */ u"УСТАНОВКИ ЗВІТІВ", u"УСТАНОВКИ ОТЧЕТОВ", u"REPORT SETTINGS",
};

// The largest table, 45 rows. Rows 0 and 4 are the same word under two numbers. The captions for
// enlarging and reducing the window are a pair but stand apart, at rows 9 and 25. Row 27 begins
// with a closing quote and so follows a quoted name, while row 38 is a prefix for the date that
// failed. Rows 40 to 43 warn of an archive that was not read, in the order alarms, interventions,
// hourly, daily; row 44 says that the hourly archive was used for the calculation.
constexpr std::u16string_view kReportCaps[] = {
    /* 0 */ u"ДРУК", u"ПЕЧАТЬ", u"PRINT",
    /* 1 */ u"НАЛАШТУВАННЯ ДРУКУ", u"НАСТРОЙКА ПЕЧАТИ", u"PRINT SETTINGS",
    /* 2 */ u"УСТАНОВКИ ЗВІТІВ ...", u"УСТАНОВКИ ОТЧЕТОВ ...", u"REPORT SETTINGS ..",
    /* 3 */ u"ПЕРЕГЛЯД З УСТАНОВКАМИ", u"ПРОСМОТР С УСТАНОВКАМИ", u"VIEWING WITH SETTINGS",
    /* 4 */ u"ДРУК", u"ПЕЧАТЬ", u"PRINT",
    /* 5 */ u"ПЕРЕГЛЯД", u"ПРОСМОТР", u"VIEW",
    /* 6 */ u"ДОВІДКА", u"СПРАВКА", u"HELP",
    /* 7 */ u"КОДИ АВАРІЙНИХ СИТУАЦІЙ", u"КОДЫ АВАРИЙНЫХ СИТУАЦИЙ", u"ALARM CODES",
    /* 8 */ u"ПРО ПРОГРАМУ ...", u"О ПРОГРАММЕ ...", u"ABOUT THE PROGRAM ...",
    /* 9 */ u"ЗБІЛЬШИТИ ВІКНО", u"УВЕЛИЧИТЬ ОКНО", u"ENLARGE WINDOW",
    /* 10 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 11 */ u"Місяць", u"Месяц", u"Month",
    /* 12 */ u"Доба", u"Сутки", u"Day",
    /* 13 */ u"Період", u"Период", u"Period",
    /* 14 */ u"Пр.пар", u"Пр.пар", u"Pr.par",
    /* 15 */ u"Загальний звіт", u"Общий отчет", u"General report",
    /* 16 */ u"Дані звіту", u"Данные отчета", u"Report Data",
    /* 17 */ u"Втручання", u"Вмешательства", u"Interventions",
    /* 18 */ u"Аварії", u"Аварии", u"Alarm",
    /* 19 */ u"Параметри", u"Параметры", u"Parameters",
    /* 20 */ u"Коди авар.", u"Коды авар.", u"Alarm codes",
    /* 21 */ u"Енергія", u"Энергия", u"Thermal energy",
    /* 22 */ u"Корот. авар.", u"Кратк.авар.", u"Brief alarm",
    /* 23 */ u"розр.Vстд.заг.Vліч", u"расч.Vстд.общ.Vсч.", u"calc.Vstd.generalVmet",
    /* 24 */ u"Vстд.заг.", u"Vстд.об", u"Vstd.general",
    /* 25 */ u"Зменшити вікно", u"УМЕНЬШИТЬ ОКНО", u"REDUCE THE WINDOW",
    /* 26 */ u"Версія коректора не підтримує режим обліку теплоенергії. Продовжити?", u"Версия корректора не поддерживает режим учета тепл.энергии. Продолжить?", u"The version of the corrector does not support the thermal energy accounting mode. Continue?",
    /* 27 */ u"\" ЗАПИСАН", u"\" ЗАПИСАН", u"\" WRITE",
    /* 28 */ u"НЕ ВИЗНАЧЕНИЙ КОРЕКТОР", u"НЕ ОПРЕДЕЛЕН КОРРЕКТОР", u"CORRECTOR NOT DEFINED",
    /* 29 */ u"НЕ ВИЗНАЧЕНА ГРУПА", u"НЕ ОПРЕДЕЛЕНА ГРУППА", u"GROUP NOT DEFINED",
    /* 30 */ u"Аварії по не закритій добі друкувати?", u"Аварии по не закрытым суткам печатать?", u"Print alarm on non-closed days?",
    /* 31 */ u"Не вибрано групу!!!", u"Не выбрана группа!!!", u"No group selected!",
    /* 32 */ u"не визначено параметри!", u"не определены параметры!!!", u"parameters not defined!",
    /* 33 */ u"Вартові дані друкувати?", u"Часовые данные печатать?", u"Hourly data to print?",
    /* 34 */ u"ЗВIТ", u"ОТЧЕТ", u"REPORT",
    /* 35 */ u"Початок", u"Начало", u"Sta",
    /* 36 */ u"Кінець", u"Конец", u"End",
    /* 37 */ u"Дата", u"Дата", u"Date",
    /* 38 */ u"ПОМИЛКА ФОРМАТУ ДАТИ:", u"ОШИБКА ФОРМАТА ДАТЫ : ", u"DATE FORMAT ERROR : ",
    /* 39 */ u"ПОМИЛКА! ПОЧАТОК > КІНЦЯ", u"ОШИБКА!!! НАЧАЛО > КОНЦА", u"ERROR!!! START > END",
    /* 40 */ u"Увага!!! Не було читання архіву аварій", u"Внимание!!! Не было чтения архива аварий", u"Attention!!! There was no reading of the alarm archive",
    /* 41 */ u"Увага!!! Не було читання архіву втручань", u"Внимание!!! Не было чтения архива вмешательств", u"Attention!!! There was no reading of the archive of interventions",
    /* 42 */ u"Увага!!! Не було читання вартового архів", u"Внимание!!! Не было чтения часового архив", u"Attention!!! There was no hourly archive reading",
    /* 43 */ u"Увага!!! Не було читання добового архіву", u"Внимание!!! Не было чтения суточного архива", u"Attention!!! There was no daily archive reading",
    /* 44 */ u"Увага!!! Розрахунок за часовим архівом", u"Внимание!!! Расчет по часовому архиву", u"Attention!!! Calculation by hourly archive",
};
// One code per language, in the same order as the columns of the three-language tables. Those
// count languages from 1 and this table from 0, so language 2 has its code "RU" at index 1.
constexpr std::u16string_view kLangCodes[] = {
    u"UA", u"RU", u"EN",
};

// Row 0 is on and row 1 is off. A flag cannot serve as the row directly: true has to select row 0.
constexpr std::u16string_view kOnOffTexts[] = {
    /* 0 */ u"ВКЛ.", u"ВКЛ.", u"ON",
    /* 1 */ u"ВИМК.", u"ВЫКЛ.", u"OFF",
};

// Two abbreviations without translation, low frequency at index 0 and high frequency at index 1.
constexpr std::u16string_view kMeterOutTexts[] = {
    u"НЧ", u"ВЧ",
};

// The letters at the end of the names follow no alphabetical order, so a name is found by its
// position alone. The last entry, index 10, is the one without the common beginning "nTavo_".
constexpr std::u16string_view kEditionExeNames[] = {
    u"nTavo_B.exe", u"nTavo_D.exe", u"nTavo_V.exe", u"nTavo_T.exe", u"nTavo_J.exe", u"nTavo_W.exe", u"nTavo_P.exe", u"nTavo_C.exe", u"nTavo_G.exe", u"nTavo_M.exe", u"uVor.exe",
};

// Russian only: index 0 means no link, 1 a direct connection and 2 the telephone. A zeroed link
// kind thus reads as no link.
constexpr std::u16string_view kLinkKindTexts[] = {
    u"нет связи", u"прямое соединение", u"телефон",
};

// The two trailing blanks of the entry at index 1 make it 8 characters long, the same as the one
// at index 2. Keep that length when changing either of them.
constexpr std::u16string_view kPageMarkTexts[] = {
    u"#$0#$0#$0#$0#$0#$0#$0#$0", u"NotInf  ", u"NotAlarm",
};

// Index 0 shows dashes; 1 is polling, 2 normal, 3 error and 4 skipped. Polling has another index
// in kJoinPollTexts, so a number meant for one table gives a wrong text in the other.
constexpr std::u16string_view kJoinStateTexts[] = {
    u"--", u"опрос", u"норма", u"ошибка", u"пропущ.",
};

// Each name is padded with blanks to 18 characters, so the names line up in a fixed-width column;
// a new one needs the same width. The operative archive is at index 4 and the interventions at 7,
// an order that differs from kArcKindNames.
constexpr std::u16string_view kArcNames[] = {
    u"часовой архив     ", u"суточный архив    ", u"месячный архив    ", u"аварийный архив   ", u"оперативный архив ", u"запись парам. газа", u"корр.текущ.времени", u"архив вмешательств", u"мгновенные        ", u"спец архив        ", u"аварийный часовой ",
};

// The entry for *.prt files is at index 3, whereas zagr_file.cpp passes 4 for that source to the
// database. A number of that kind needs 1 taken off before it is used as an index here.
constexpr std::u16string_view kDataSourceNames[] = {
    u"модем БД", u"кабель БД", u"ДРН", u"файл *.prt", u"кабель", u"файл БД", u"файл *.prb", u"неизвестно",
};

// Heads for 18 columns, from the number, date and time at 0 to 2 up to the note at 17. Pressure is
// at 7 and temperature at 8. A column inserted in the middle would put each later head over the
// wrong values.
constexpr std::u16string_view kArcColHeaders[] = {
    u"ном.", u"дата", u"время", u"Vраб", u"Vстд", u"Vавр", u"Vстд.авр", u"P", u"T", u"Kсжим", u"Kкорр", u"Vсчетч.", u"Vраб+авр", u"Vстд.+ст.авр", u"Vраб.н.итог", u"Vстд.н.итог", u"И/В", u"Справка",
};

// Index 1 is waiting and index 2 polling, one higher than the same word in kJoinStateTexts.
constexpr std::u16string_view kJoinPollTexts[] = {
    u"", u"ожидание", u"опрос",
};

// Index 0 says that polling is off. Selective polling comes in two forms, 1 for one device and 2
// for a group, and 3 is polling by time.
constexpr std::u16string_view kPollStateTexts[] = {
    u"опросы выключены", u"выборочный опрос - прибора", u"выборочный опрос - группа", u"опрос по времени",
};

// Thirteen short names in Latin letters, the same for all interface languages. The doubled
// backslash at index 10 is one character in the text, so that entry ends with a separator and the
// others do not.
constexpr std::u16string_view kBDTabNames[] = {
    u"Data", u"Hour", u"Day", u"Mon", u"Chang", u"Alarm", u"Meas", u"Oper", u"Spec", u"BookQ", u"Join\\", u"Ed", u"Em",
};

// Indexes 0 to 5 follow the order of the archive sheets in the Excel export, where the same names
// have the kinds 1 to 6 because the parameters sheet takes 0. The export keeps its own copy of
// these names, so a change here does not rename its sheets.
constexpr std::u16string_view kArcKindNames[] = {
    u"Часовой", u"Суточный", u"Месячный", u"Аварийный", u"Вмешательств", u"Оперативный", u"Резервный",
};

constexpr std::u16string_view kVstdTexts[] = {
    u"", u"",
};

// ResetWorkState takes row 2 for the volume unit: in Russian that is entry 2 * 3 + 1 = 7. Rows 0
// and 1 are the two pressure units and row 3 is the kilogram.
constexpr std::u16string_view kUnitCaps3[] = {
    /* 0 */ u"МПа", u"МПа", u"MPa",
    /* 1 */ u"кгс/см2", u"кгс/см2", u"kgf/cm2",
    /* 2 */ u"м.куб", u"м.куб", u"m.cube",
    /* 3 */ u"кг", u"кг", u"kg",
};
// The tables are literals that live as long as the program: their texts are shared, not copied.
QString FromView(std::u16string_view v) {
  // The cast works because QChar and char16_t both hold one 16-bit unit. The view must point to
  // storage that outlives each string made from it, so a temporary buffer must not be passed here.
  // A caller that changes its string gets a copy of its own at that moment, and the table stays as
  // it is.
  return QString::fromRawData(reinterpret_cast<const QChar*>(v.data()), qsizetype(v.size()));
}

}  // namespace

QString Lang3Table::Text(int row, int lang) const {
  // Rows count from 0 but languages from 1. A language that was never set, 0, therefore gives an
  // empty string instead of the last text of the row before.
  if (row < 0 || row >= Rows() || lang < 1 || lang > 3) return QString();
  // Row 1 in language 2 is entry 1 * 3 + 2 - 1 = 4. The sum is made as int, which cannot be
  // negative after the check above, and is widened only for the index.
  return FromView(texts_[std::size_t(row * 3 + lang - 1)]);
}

QString TextTable::Text(int index) const {
  // An index equal to the size is already outside: a table of three texts accepts 0 to 2.
  if (index < 0 || index >= Size()) return QString();
  return FromView(texts_[std::size_t(index)]);
}

// A const object at namespace scope is private to its source file unless it was declared extern
// before. A new table therefore needs a declaration in caption_tables.h besides its line here, or
// other files cannot link to it. The arrays are constexpr and so exist before these objects are
// built.
const Lang3Table SensorModeCaps{kSensorModeCaps};
const Lang3Table AboutCaps{kAboutCaps};
const Lang3Table WaitStopCaps{kWaitStopCaps};
const Lang3Table WaitCaps{kWaitCaps};
const Lang3Table WaitArcCaps{kWaitArcCaps};
const Lang3Table AdrEditorCaps{kAdrEditorCaps};
const Lang3Table AdrSelectCaps{kAdrSelectCaps};
const Lang3Table EditionMenuCaps{kEditionMenuCaps};
const Lang3Table MainMenuCaps{kMainMenuCaps};
const Lang3Table ModemDialCaps{kModemDialCaps};
const Lang3Table SettingsCaps{kSettingsCaps};
const Lang3Table DebugModemCaps{kDebugModemCaps};
const Lang3Table PageSetupCaps{kPageSetupCaps};
const Lang3Table ReportCaps{kReportCaps};
const Lang3Table OnOffTexts{kOnOffTexts};
const Lang3Table UnitCaps3{kUnitCaps3};

// One text per index, without a language. An array with three texts per row must not be wrapped
// this way, since index 1 would then be the Russian form of the first text and not the second
// text.
const TextTable LangCodes{kLangCodes};
const TextTable MeterOutTexts{kMeterOutTexts};
const TextTable EditionExeNames{kEditionExeNames};
const TextTable LinkKindTexts{kLinkKindTexts};
const TextTable PageMarkTexts{kPageMarkTexts};
const TextTable JoinStateTexts{kJoinStateTexts};
const TextTable ArcNames{kArcNames};
const TextTable DataSourceNames{kDataSourceNames};
const TextTable ArcColHeaders{kArcColHeaders};
const TextTable JoinPollTexts{kJoinPollTexts};
const TextTable PollStateTexts{kPollStateTexts};
const TextTable BDTabNames{kBDTabNames};
const TextTable ArcKindNames{kArcKindNames};
const TextTable VstdTexts{kVstdTexts};

}  // namespace shell
