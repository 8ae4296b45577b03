/*
 * Holds the texts of the SIM number window and of the CSD-GPRS permission table window, and
 * publishes each set as a table looked up by row and language. The strings lie flat, three to a
 * row in the order Ukrainian, Russian, English, with the row number in front. Callers refer to
 * rows by number, so a new text belongs at the end; one put in the middle would shift the rows
 * after it.
 */
#include "sim_caps.h"

namespace devices {
namespace {

// Row n starts at string 3n: row 5 is strings 15, 16 and 17, and rows 0 to 16 make 51 in all.
// Leaving one string out would move every later text into the wrong language. Rows 9, 11 and 12
// end in a space that is part of the text, so a number can be appended directly. Rows 11 and 12
// hold the same Russian text in all three places.
constexpr std::u16string_view kCapTabWrSim[] = {
    /* 0 */ u"Запис SIM", u"Запись SIM", u"SIM Recording",
    /* 1 */ u"Старт", u"Старт", u"Start",
    /* 2 */ u"Вихід", u"Выход", u"Exit",
    /* 3 */ u"режим запису", u"режим записи", u"recording mode",
    /* 4 */ u"оператор", u"оператор", u"operator",
    /* 5 */ u"час запису номера SIM", u"время записи номера SIM", u"SIM number recording time",
    /* 6 */ u"сек.", u"сек.", u"sec.",
    /* 7 */ u"КОД USSD", u"КОД USSD", u"USSD CODE",
    /* 8 */ u"НОМЕР SIM", u"НОМЕР SIM", u"SIM NUMBER",
    /* 9 */ u"Старт автозапису номера картки ", u"Старт автозаписи номера карты ", u"Start auto-recording of card number ",
    /* 10 */ u"Помилка параметрів!", u"Ошибка параметров!", u"Parameter error!",
    /* 11 */ u"Прочитан номер : ", u"Прочитан номер : ", u"Прочитан номер : ",
    /* 12 */ u"На карту записан номер: ", u"На карту записан номер: ", u"На карту записан номер: ",
    /* 13 */ u"Київстар", u"Киевстар", u"Kyivstar",
    /* 14 */ u"Водафон", u"Водафон", u"Vodafone",
    /* 15 */ u"Лайфсел", u"Лайфсел", u"lifecell",
    /* 16 */ u"SIM-1", u"SIM-1", u"SIM-1",
};

// Rows 0 to 21 make 66 strings. Row 13 begins with a space because it reads as the continuation of
// a name placed before it. Rows 14 and 17 repeat one Russian text for all three languages, which
// keeps the three-string step intact.
constexpr std::u16string_view kCapTabCsdGprs[] = {
    /* 0 */ u"Таблиця дозволів CSD-GPRS", u"Таблица разрешений CSD-GPRS", u"CSD-GPRS Permissions Table",
    /* 1 */ u"ЧИТАННЯ", u"ЧТЕНИЕ", u"READING",
    /* 2 */ u"ЗАПИС", u"ЗАПИСЬ", u"RECORDING",
    /* 3 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 4 */ u"Шаблон", u"ШАБЛОН", u"SAMPLE",
    /* 5 */ u"Зберегти", u"Сохранить", u"Save",
    /* 6 */ u"Завантажити", u"Загрузить", u"Download",
    /* 7 */ u"Тайм-аут запитів (сек.)", u"Тайм-аут запросов  (сек.)", u"Request timeout (sec)",
    /* 8 */ u"номер. телефону", u"ном. телефона", u"phone number",
    /* 9 */ u"IP адреса", u"IP адрес", u"IP address",
    /* 10 */ u"порт", u"порт", u"port",
    /* 11 */ u"Читання таблиці дозволів \"CSD-GPRS\"", u"Чтение таблицы разрешений \"CSD-GPRS\"", u"Reading permission table \"CSD-GPRS\"",
    /* 12 */ u"Запис таблиці дозволів \"CSD-GPRS\"", u"Запись таблицы разрешений \"CSD-GPRS\"", u"Recording the \"CSD-GPRS\" permission table",
    /* 13 */ u" вже існує перезаписати?", u" уже существует, перезаписать?", u" already exists, overwrite?",
    /* 14 */ u"ФАЙЛ СЦЕНАРИЯ ЗАПИСАН", u"ФАЙЛ СЦЕНАРИЯ ЗАПИСАН", u"ФАЙЛ СЦЕНАРИЯ ЗАПИСАН",
    /* 15 */ u"запис таблиці дозволів", u"запись таблицы разрешений", u"permission table entry",
    /* 16 */ u"читання таблиці дозволів", u"чтение таблицы разрешений", u"reading permission table",
    /* 17 */ u"Останов  - клавиша   \"F10\" или \"Space\"", u"Останов  - клавиша   \"F10\" или \"Space\"", u"Останов  - клавиша   \"F10\" или \"Space\"",
    /* 18 */ u"ЗАПИС НОРМА", u"ЗАПИСЬ НОРМА", u"RECORDING NORM",
    /* 19 */ u"ПОМИЛКА ВЕРСІЇ ПО uVor", u"ОШИБКА ВЕРСИИ ПО uVor", u"uVor SOFTWARE VERSION ERROR",
    /* 20 */ u"ПОМИЛКА ОБМІНУ", u"ОШИБКА ОБМЕНА", u"COMMUNICATION ERROR",
    /* 21 */ u"Запис таблиці дозволів цим пристроєм не підтримується", u"Запись таблицы разрешений этим устройством не поддерживается", u"Writing the permission table is not supported for this device",
};

}  // namespace

// A const object at namespace scope is private to its source file unless an earlier declaration
// makes it extern, so other files can link to these two tables only through such a declaration
// seen before this point.
const shell::Lang3Table CapTabWrSim{kCapTabWrSim};
const shell::Lang3Table CapTabCsdGprs{kCapTabCsdGprs};

}  // namespace devices
