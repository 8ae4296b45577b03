/*
 * Holds the captions and hints of the device windows as flat arrays of string views, wrapped at
 * the end in Lang3Table objects for the rest of the program. A row is three neighbouring strings
 * in the order Ukrainian, Russian, English, so row 5 starts at element 15. The row numbers are
 * mere comments: the compiler counts strings, so one dropped or added string shifts every later
 * text to another language or row. An empty string keeps its slot for the same reason. Several
 * texts are fragments whose outer blanks matter when they are joined.
 */
#include "uvor_caps.h"

namespace devices {
namespace {

// Texts are kept exactly, blanks, quotes and carriage returns (two-line captions) included.

constexpr std::u16string_view kCapTabQZM[] = {
    /* 0 */ u"Зупинка - клавіша \"F10\" або \"Space\"", u"Останов  - клавиша   \"F10\"  или \"Space\"", u"Stop - key \"F10\" or \"Space\"",
    /* 1 */ u"ПОМИЛКА ОБМІНУ", u"ОШИБКА ОБМЕНА", u"ERROR INTERCHANGE",
    /* 2 */ u"Err!!! перезапуск модему з очищенням поточного завдання", u"Err!!! перезапуск модема с очисткой текущего задания", u"Err!!! modem restart with clearing of the current task",
    /* 3 */ u"ПОМИЛКА ВЕРСІЇ", u"ОШИБКА ВЕРСИИ", u"VERSION ERROR",
    /* 4 */ u"Завдання - \"видати телеметрію на сервер\" поставлено", u"Задание - \"выдать телеметрию на сервер\" поставлено", u"Task - \"send telemetry to the server\" set",
    /* 5 */ u"ВИКОНАНО! -> Перезапуск модему з очищенням поточного завдання", u"ВЫПОЛНЕНО! -> Перезапуск модема с очисткой текущего задания", u"DONE! -> Modem restart with clearing of the current task",
    /* 6 */ u"видати телеметрію на сервер", u"выдать телеметрию на сервер", u"send telemetry to the server",
    /* 7 */ u"запит телеметрії модему", u"запрос телеметрии модема", u"modem telemetry request",
    /* 8 */ u"запит прапорців модему", u"запрос флагов модема", u"modem flags request",
    /* 9 */ u"перезапуск модему з очищенням поточного завдання", u"перезапуск модема с очисткой текущего задания", u"modem restart with clearing of the current task",
    /* 10 */ u"контроль версії", u"контроль версии", u"version check",
    /* 11 */ u"тимчасова зупинка модему", u"временный останов модема", u"temporary modem stop",
    /* 12 */ u"запис SIM картки", u"запись SIM карты", u"SIM card write",
    /* 13 */ u"стоп модем", u"стоп модем", u"modem stop",
    /* 14 */ u"ОПИТУВАННЯ", u"ОПРОС", u"INTERVIEW",
    /* 15 */ u"", u"Таблица CSD-GPRS", u"",
};

// Sixteen rows, 48 strings. Rows ending in a blank are prefixes for a value, and rows 11 and 12
// are units that follow a number: 5, row 12, 10 and row 11 join to "5 min. 10 sec.". Row 9 is
// padded with three blanks so that its dash stands in the eighth column, as in the server row
// above. Row 14 is row 10 with dashes in place of a count, so a change of wording belongs in both.
constexpr std::u16string_view kCapTabContrMod[] = {
    /* 0 */ u"Контроль роботи модему", u"Контроль работы модема", u"Modem operation control",
    /* 1 */ u"старт контролю роботи модему", u"старт контроля работы модема", u"start of the modem operation control",
    /* 2 */ u"контроль роботи модему - НОРМА", u"контроль работы модема - НОРМА", u"modem operation control - OK",
    /* 3 */ u"версія - ", u"версия - ", u"version - ",
    /* 4 */ u"увімкнути режим контролю модему", u"включить режим контроля модема", u"switch on the modem control mode",
    /* 5 */ u"старт телеметрії на сервер", u"старт телеметрии на сервер", u"start of telemetry to the server",
    /* 6 */ u"рівень сигналу - ", u"уровень сигнала - ", u"signal level - ",
    /* 7 */ u"телефон - ", u"телефон - ", u"phone - ",
    /* 8 */ u"сервер - ", u"сервер - ", u"server - ",
    /* 9 */ u"порт   - ", u"порт   - ", u"port   - ",
    /* 10 */ u"помилки зв’язку: ", u"ошибки связи: ", u"link errors: ",
    /* 11 */ u" сек.", u" сек.", u" sec.",
    /* 12 */ u" хв. ", u" мин. ", u" min. ",
    /* 13 */ u"інф. модем: ", u"инф. модем: ", u"modem info: ",
    /* 14 */ u"помилки зв’язку:--", u"ошибки связи:--", u"link errors:--",
    /* 15 */ u"Зупинка - клавіша \"F10\" або \"Space\"", u"Останов  - клавиша   \"F10\" или \"Space\"", u"Stop - key \"F10\" or \"Space\"",
};

// Fifteen rows. Rows 1 to 4 break into two lines at the carriage return, which keeps long captions
// narrow. Rows 8 to 10 are a legend: a short code, a hyphen and its meaning. The codes for closed
// and open days stay in Cyrillic in the English column too, so a search for Latin letters will not
// find them. Row 0 has a Russian text only, and row 14 is empty in all three languages but still
// counts as a row.
constexpr std::u16string_view kCapTabTaskEEx[] = {
    /* 0 */ u"", u"Чтение архива выполнения заданий", u"",
    /* 1 */ u"читання старих\rзаписів", u"чтение старых\rзаписей", u"reading old\rrecords",
    /* 2 */ u"старт читання\rзавдань за добу", u"старт чтения\rзаданий за сутки", u"start reading\rthe tasks of the day",
    /* 3 */ u"година\rпочаток", u"час\rначало", u"hour\rstart",
    /* 4 */ u"година\rкінець", u"час\rконец", u"hour\rend",
    /* 5 */ u"вихід", u"выход", u"exit",
    /* 6 */ u"зап.", u"зап.", u"wr.",
    /* 7 */ u"чит.", u"чт.", u"rd.",
    /* 8 */ u"ЗС-закрита доба", u"ЗС-закрытые сутки", u"ЗС-closed day",
    /* 9 */ u"НС-незакрита доба (поточна)", u"НС-незакрые сутки (текущие)", u"НС-open day (current)",
    /* 10 */ u"ТМ-телеметрія", u"ТМ-телеметрия", u"ТМ-telemetry",
    /* 11 */ u"параметр", u"параметр", u"parameter",
    /* 12 */ u"Перевірте зону старт - стоп!!!", u"Проверьте зону старт - стоп!!!", u"Check the start - stop span!!!",
    /* 13 */ u"Помилка створення файлу: ", u"Ошибка создания файла: ", u"File creation error: ",
    /* 14 */ u"", u"", u"",
};

// Rows 3, 6 and 8 are command names with the quotes inside the text, made to stand between a
// prefix and a question. In Russian, rows 1, 8 and 12 join to: команду -> "Контроль модема"
// ВЫПОЛНИТЬ? The questions in rows 12 and 13 bring their own leading blank, so the joining code
// should not add one. Rows 4 and 5 are the two opposite states of one setting. Rows 10 and 14 end
// in a blank, ready for more text, while row 11 does not.
constexpr std::u16string_view kCapTabDiagFlags[] = {
    /* 0 */ u"ім’я параметра", u"имя параметра", u"parameter name",
    /* 1 */ u"команду -> ", u"команду -> ", u"command ->",
    /* 2 */ u"значення", u"значение", u"value",
    /* 3 */ u"\"перезапуск модему з очищенням поточного завдання\"", u"\"перезапуск модема с очисткой текущего задания\"", u"\"modem restart with clearing of the current task\"",
    /* 4 */ u"заборона запису ПП", u"запрет записи ПП", u"PP writing forbidden",
    /* 5 */ u"дозволено записувати ПП", u"разрешено записывать ПП", u"PP writing allowed",
    /* 6 */ u"\"завдання -> відправлення телеметрії на сервер\"", u"\"задание -> отправка телеметрии на сервер\"", u"\"task -> sending telemetry to the server\"",
    /* 7 */ u"Тільки при прямому підключенні до приладу!", u"Только при прямом подключении к прибору!", u"Only with a direct connection to the device!",
    /* 8 */ u"\"Контроль модему\"", u"\"Контроль модема\"", u"\"Modem control\"",
    /* 9 */ u"номер телефону", u"номер телефона", u"phone number",
    /* 10 */ u"Прапорці ", u"Флаги ", u"Flags ",
    /* 11 */ u"Телеметрія", u"Телеметрия", u"Telemetry",
    /* 12 */ u" ВИКОНАТИ?", u" ВЫПОЛНИТЬ?", u" EXECUTE?",
    /* 13 */ u" продовжити?", u" продолжить?", u" continue?",
    /* 14 */ u"Прапорці та телеметрія ", u"Флаги и телеметрия ", u"Flags and telemetry ",
};

// Nine rows, in a numbering separate from the captions above: row 3 here is the telemetry hint,
// row 3 there a command name. Row 7 is empty in all three languages and holds its place; without
// it the exit hint would move from row 8 to row 7. The arrows and blanks at the start of rows 3 to
// 8 differ from row to row and belong to the text.
constexpr std::u16string_view kHintTabDiagFlags[] = {
    /* 0 */ u"\"ОПИТ. П.\" ->Запит прапорців", u"\"ОПРОС Ф.\" ->Запрос флагов", u"\"POLL F.\" ->Flags request",
    /* 1 */ u"\"ОПИТ. Т.\"-> Запит телеметрії", u"\"ОПРОС Т.\"-> Запрос телеметрии", u"\"POLL T.\"-> Telemetry request",
    /* 2 */ u"Читання архіву виконання завдань ", u"Чтение архива выполнения заданий ", u"Reading the task execution archive ",
    /* 3 */ u" -> відправлення телеметрії на сервер", u" -> отправка телеметрии на сервер", u" -> sending telemetry to the server",
    /* 4 */ u"-> перезапуск модему з очищенням поточного завдання", u"-> перезапуск модема с очисткой текущего задания", u"-> modem restart with clearing of the current task",
    /* 5 */ u"запис номера SIM картки", u"запись номера SIM карты", u"SIM card number write",
    /* 6 */ u"- >контроль роботи модему", u"- >контроль работы модема", u"- >modem operation control",
    /* 7 */ u"", u"", u"",
    /* 8 */ u"-> \"ВИХІД\"", u"-> \"ВЫХОД\"", u"-> \"EXIT\"",
};

// The row is not the button's place on the bar: the exit hint is row 7 of ten, while TfUVOR puts
// its exit button last, in tenth place. A hint therefore has to be picked by its row number and
// not by counting buttons. Row 9 is the one hint here that takes two lines.
constexpr std::u16string_view kHintTabUVOR[] = {
    /* 0 */ u"\"МОДЕМ\" -> з’єднання", u"\"МОДЕМ\" -> соединение", u"\"MODEM\" -> connection",
    /* 1 */ u"\"МОДЕМ\" -> скидання виклику", u"\"МОДЕМ\" -> сброс вызова", u"\"MODEM\" -> call reset",
    /* 2 */ u"\"РТ\" -> редактор телефонів", u"\"РТ\" -> редактор телефонов", u"\"PB\" -> phone book editor",
    /* 3 */ u"\"МОДЕМ\" -> контроль модему", u"\"МОДЕМ\" -> контроль модема", u"\"MODEM\" -> modem control",
    /* 4 */ u"-> \"УСТАНОВКИ\"", u"-> \"УСТАНОВКИ\"", u"-> \"SETTINGS\"",
    /* 5 */ u"інструкція ПЗ", u"инструкция ПО", u"software manual",
    /* 6 */ u"Про програму", u"О программе", u"About the program",
    /* 7 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 8 */ u"Налаштування uVor для роботи з КРОНАВЕ", u"Настройки uVor для работы с КРОНАВЕ", u"uVor settings for the KRONAVE flow computer",
    /* 9 */ u"Підготовка таблиці телефонних номерів та IP-адрес\rдля серверної програми", u"Подготовка таблицы телефонных номеров и IP-адресов\rдля программы сервера", u"Preparing the table of phone numbers and IP addresses\rfor the server program",
};

// Rows 1 and 2 name the two ports, the external one first. Rows 4 and 5 have the same words, yet
// both must stay: merging them would move rows 6 to 9 down by one, and the exit text would be
// found at 8 instead of 9. Row 6 is a full sentence for a device whose software cannot set ports,
// and rows 7 and 8 name the two operations, reading the page and setting the speeds.
constexpr std::u16string_view kCapTabSetRS[] = {
    /* 0 */ u"Порти uVor", u"Порты uVor", u"uVor ports",
    /* 1 */ u"порт для підключення зовнішніх пристроїв", u"порт для подключения внешних устройств", u"port for external devices",
    /* 2 */ u"порт коректора", u"порт корректора", u"corrector port",
    /* 3 */ u"Запис", u"Запись", u"Write",
    /* 4 */ u"увімк/вимк", u"вкл/выкл", u"on/off",
    /* 5 */ u"увімк/вимк", u"вкл/выкл", u"on/off",
    /* 6 */ u"Версія ПЗ пристрою не підтримує режим встановлення портів", u"Версия ПО устройства не поддержмвает режим установки портов", u"The device software does not support setting the ports",
    /* 7 */ u"читання стор. RS", u"чтение стр. RS", u"reading the RS page",
    /* 8 */ u"встановлення швидкостей для портів uVor", u"установка скоростей для портов uVor", u"setting the speeds of the uVor ports",
    /* 9 */ u"Вихід", u"Выход", u"Exit",
};

// Thirteen rows, the last one empty. Row 3 prints the address limits 1 and 254 in each language;
// they repeat the range of the spin box in TfKronT and do not follow it by themselves. Rows 7 to 9
// are three separate failures, exchange, version and COM port, and row 10 is the success text with
// its quotes. Row 7 has the same words as row 1 of kCapTabQZM, so a new wording should go into
// both.
constexpr std::u16string_view kCapTabKronT[] = {
    /* 0 */ u"ЧЕКАЙТЕ", u"ОЖИДАЙТЕ", u"WAIT",
    /* 1 */ u"ЧИТАННЯ", u"ЧТЕНИЕ", u"READ",
    /* 2 */ u"ЗАПИС", u"ЗАПИСЬ", u"WRITE",
    /* 3 */ u"Адреса обчислювача (1..254)", u"Адрес вычислителя (1..254)", u"Flow computer address (1..254)",
    /* 4 */ u"Код ідентифікації", u"Код идентификации", u"Identification code",
    /* 5 */ u"Пароль", u"Пароль", u"Password",
    /* 6 */ u"ВИХІД", u"ВЫХОД", u"EXIT",
    /* 7 */ u"ПОМИЛКА ОБМІНУ", u"ОШИБКА ОБМЕНА", u"ERROR INTERCHANGE",
    /* 8 */ u"ПОМИЛКА ВЕРСІЇ ПО uVor", u"ОШИБКА ВЕРСИИ ПО uVor", u"uVor SOFTWARE VERSION ERROR",
    /* 9 */ u"ПОМИЛКА COM порту", u"ОШИБКА COM порта", u"COM port ERROR",
    /* 10 */ u"запис \"OK\"", u"запись \"OK\"", u"write \"OK\"",
    /* 11 */ u"КРОНАВЕ", u"КРОНАВЕ", u"KRONAVE",
    /* 12 */ u"", u"", u"",
};

// The longest table, twenty rows or 60 strings. Rows 4 to 6 and row 10 repeat rows 0 to 3 of
// kHintTabUVOR word for word, so the two tables should be edited together. Row 8 spreads over
// three lines with two carriage returns. Rows 14 to 18 are the password hints in the order
// operator A, B, C, configurator, verifier; each ends in a blank. The 33 seconds in row 0 are
// plain text, written again in row 0 of kHintTabPLH, so a different pause means changing six
// strings.
constexpr std::u16string_view kHintTabRS_NewC[] = {
    /* 0 */ u"тимчасова зупинка модему\rна 33 сек", u"временный останов модема\rна 33 сек", u"temporary modem stop\rfor 33 sec",
    /* 1 */ u"\"RS\" -> старт читання програмованих параметрів коректора", u"\"RS\" -> старт чтение программируемых параметров корректора", u"\"RS\" -> start reading the programmable parameters of the corrector",
    /* 2 */ u"\"RS\" -> старт вибіркового опитування приладу", u"\"RS\" -> старт выборочного опроса прибора", u"\"RS\" -> start selective polling of the device",
    /* 3 */ u"\"ДРН\" -> старт читання даних з \"ДРН\"", u"\"ДРН\" -> старт чтение данных из \"ДРН\"", u"\"DRN\" -> start reading data from \"DRN\"",
    /* 4 */ u"\"МОДЕМ\" -> з’єднання", u"\"МОДЕМ\" -> соединение", u"\"MODEM\" -> connection",
    /* 5 */ u"\"МОДЕМ\" -> скидання виклику", u"\"МОДЕМ\" -> сброс вызова", u"\"MODEM\" -> call reset",
    /* 6 */ u"\"РТ\" -> редактор телефонів", u"\"РТ\" -> редактор телефонов", u"\"PB\" -> phone book editor",
    /* 7 */ u"-> \"УСТАНОВКИ\"", u"-> \"УСТАНОВКИ\"", u"-> \"SETTINGS\"",
    /* 8 */ u"\"ЗАП\"->Запис програмованих параметрів:\r1. за даними з файлів \"*.csv\";\r2. за раніше вичитаними даними приладу.", u"\"ЗАП\"->Запись программируемых параметров:\r1. по данным из файлов \"*.csv\";\r2. по ранее вычитанным данным прибора.", u"\"WR\"->Writing of programmable parameters:\r1. from the data of \"*.csv\" files;\r2. from the device data read before.",
    /* 9 */ u"\"ТМ\" -> редактор параметрів телеметрії", u"\"ТМ\" -> редактор параметров телеметрии", u"\"TM\" -> telemetry parameter editor",
    /* 10 */ u"\"МОДЕМ\" -> контроль модему", u"\"МОДЕМ\" -> контроль модема", u"\"MODEM\" -> modem control",
    /* 11 */ u"\"Файл\" -> завантаження даних з файлу \"*.prb\"", u"\"Файл\" -> загрузка данных из файла \"*.prb\"", u"\"File\" -> loading data from a \"*.prb\" file",
    /* 12 */ u"інструкція ПЗ", u"инструкция ПО", u"software manual",
    /* 13 */ u"-> \"ВИХІД\"", u"-> \"ВЫХОД\"", u"-> \"EXIT\"",
    /* 14 */ u"пароль \"оператора A\", після набору \"Enter\" ", u"пароль \"оператора A\", после набора \"Enter\" ", u"password of \"operator A\", after typing \"Enter\" ",
    /* 15 */ u"пароль \"оператора B\", після набору \"Enter\" ", u"пароль \"оператора B\", после набора \"Enter\" ", u"password of \"operator B\", after typing \"Enter\" ",
    /* 16 */ u"пароль \"оператора C\", після набору \"Enter\" ", u"пароль \"оператора C\", после набора \"Enter\" ", u"password of \"operator C\", after typing \"Enter\" ",
    /* 17 */ u"пароль \"конфігуратора\", після набору \"Enter\" ", u"пароль \"конфигуратора\", после набора \"Enter\" ", u"password of \"configurator\", after typing \"Enter\" ",
    /* 18 */ u"пароль \"повірника\", після набору \"Enter\" ", u"пароль \"поверителя\", после набора \"Enter\" ", u"password of \"verifier\", after typing \"Enter\" ",
    /* 19 */ u"Прапорець відкриття поля для пошуку коректора в таблиці", u"Флаг открытия поля для поиска корректора в таблице", u"Flag that opens the field for finding a corrector in the table",
};

// Two rows, six strings. The English text of row 0 quotes the button in Russian, while the
// Ukrainian one uses the Ukrainian name, so renaming the button means editing each column by
// itself. Row 1 breaks before the purpose of the flags.
constexpr std::u16string_view kCapTabUVOR[] = {
    /* 0 */ u"Необхідно розірвати з'єднання \"СКИДАННЯ МОД\"", u"Необходимо разорвать соединение \"СБРОС МОД\"", u"Disconnect first: \"СБРОС МОД\"",
    /* 1 */ u"встановити прапорці вибіркового опитування архівів\rдля складання звіту за період", u"установить флаги выборочного опроса архивов\rдля составления отчета за период", u"set the selective polling flags of the archives\rfor a report over a period",
};

// Five rows. The stop text in row 2 matches row 0 of kCapTabQZM, but its Russian version has two
// blanks after "F10", where the modem monitor and valve tables have one. Sharing one string among
// the tables would therefore alter a text. Row 0 is the long form of the title and row 1 the short
// form, so they are not interchangeable where space is tight.
constexpr std::u16string_view kCapTabWrPLH[] = {
    /* 0 */ u"Запис параметрів ПЛХ", u"Запись параметров ПЛХ", u"PLH parameter write",
    /* 1 */ u"Запис ПЛХ", u"Запись ПЛХ", u"PLH write",
    /* 2 */ u"Зупинка - клавіша \"F10\" або \"Space\"", u"Останов  - клавиша   \"F10\"  или \"Space\"", u"Stop - key \"F10\" or \"Space\"",
    /* 3 */ u"запис пароля", u"запись пароля", u"password write",
    /* 4 */ u"читання програмованих параметрів", u"чтение программируемых параметров", u"reading programmable parameters",
};

// Rows 0 and 7 are both "Write" in English, but the Ukrainian and Russian columns use a verb in
// row 0 and a noun in row 7. They cannot be merged on the strength of the English column. Rows 9
// and 10 end in a blank so that a number or name can follow directly: row 9 and "2" give "Analog
// sensor 2".
constexpr std::u16string_view kCapTabParTM[] = {
    /* 0 */ u"Записати", u"Записать", u"Write",
    /* 1 */ u"Вихід", u"Выход", u"Exit",
    /* 2 */ u"Редактор параметрів", u"Редактор параметров", u"Parameter editor",
    /* 3 */ u"Тип датчика", u"Тип датчика", u"Sensor type",
    /* 4 */ u"Дії при аваріях", u"Действия при авариях", u"Actions on alarms",
    /* 5 */ u"Канал", u"Канал", u"Channel",
    /* 6 */ u"Вимкнути", u"Отключить", u"Switch off",
    /* 7 */ u"Запис", u"Запись", u"Write",
    /* 8 */ u"Скасування", u"Отмена", u"Cancel",
    /* 9 */ u"Аналоговий датчик ", u"Аналоговый датчик ", u"Analog sensor ",
    /* 10 */ u"Дискретний ", u"Дискретный ", u"Discrete ",
    /* 11 */ u"Дані записати?", u"Данные записать?", u"Write the data?",
};

// Rows 5 and 8 differ only in letter case, so a comparison that ignores case would take them for
// one text. Row 6 starts with a blank and is meant to follow another text, and row 2 ends in one,
// leaving room for a time. Row 7 reports that the command ran out of time, which is a different
// outcome from the stop by key in row 3.
constexpr std::u16string_view kCapTabValve[] = {
    /* 0 */ u"Керування клапаном", u"Управление клапаном", u"Valve control",
    /* 1 */ u"стан клапана", u"состояние клапана", u"valve state",
    /* 2 */ u"час виконання режиму: ", u"время выполнения режима: ", u"mode run time: ",
    /* 3 */ u"Зупинка - клавіша \"F10\" або \"Space\"", u"Останов  - клавиша   \"F10\" или \"Space\"", u"Stop - key \"F10\" or \"Space\"",
    /* 4 */ u"Необхідно набрати пароль!", u"Необходимо набрать пароль!", u"Enter the password!",
    /* 5 */ u"клапан - ", u"клапан - ", u"valve - ",
    /* 6 */ u" зупинити?", u" остановить?", u" stop?",
    /* 7 */ u"Команду керування клапаном не виконано - перевищено час", u"Команда управления клапаном не выполнена - превышено время", u"The valve control command was not carried out - time exceeded",
    /* 8 */ u"КЛАПАН - ", u"КЛАПАН - ", u"VALVE - ",
};

// The smallest size of table, two rows. Row 1 ends without a blank, unlike the sensor prefixes
// above: joined directly with 3 it reads "PLH No.3", so a gap has to come from the code that joins
// them.
constexpr std::u16string_view kCapTabListPLH[] = {
    /* 0 */ u"Записані параметри", u"Записанные параметры", u"Written parameters",
    /* 1 */ u"ПЛХ №", u"ПЛХ №", u"PLH No.",
};

// Four rows: a heading, the titles of the analog and discrete groups in that order, and the text
// for a state without data.
constexpr std::u16string_view kCapTabSostTM[] = {
    /* 0 */ u"СТАН", u"СОСТОЯНИЕ", u"STATE",
    /* 1 */ u"Аналогові датчики", u"Аналоговые датчики", u"Analog sensors",
    /* 2 */ u"Дискретні датчики", u"Дискретные датчики", u"Discrete sensors",
    /* 3 */ u"Немає даних", u"Нет данных", u"No data",
};

// Nine rows. Row 0 is the same two-line modem pause hint as in kHintTabRS_NewC. Rows 3 to 5
// describe three different files to open, private clients, utility clients and meter models, so
// swapping them would label the wrong file. Row 8 explains a flag in two lines: when it is set,
// the device clock is matched to the computer's clock.
constexpr std::u16string_view kHintTabPLH[] = {
    /* 0 */ u"тимчасова зупинка модему\rна 33 сек", u"временный останов модема\rна 33 сек", u"temporary modem stop\rfor 33 sec",
    /* 1 */ u"Старт процесу запису параметрів ПЛХ", u"Старт процесса записи параметров ПЛХ", u"Start of the PLH parameter write",
    /* 2 */ u"Вихід з вікна", u"Выход из окна", u"Leave the window",
    /* 3 */ u"Відкрити файл з клієнтською базою фізосіб", u"Открыть файл с клиентской базой физлиц", u"Open the file of the private client base",
    /* 4 */ u"Відкрити файл з клієнтською базою комбуту", u"Открыть файл с клиентской базой комбыта", u"Open the file of the utility client base",
    /* 5 */ u"Відкрити файл з модельним рядом лічильників", u"Открыть файл с модельным рядом счетчиков", u"Open the file of the meter model range",
    /* 6 */ u"старт пошуку клієнта за особовим рахунком або за кодом вузла обліку", u"старт поиска клиента по лицевому счету или по коду узла учета", u"start finding a client by personal account or by metering point code",
    /* 7 */ u"роздільник елементів у файлах \"*.csv\"", u"разделитель элементов в файлах \"*.csv\"", u"element separator in \"*.csv\" files",
    /* 8 */ u"при встановленому прапорці годинник приладу\rсинхронізується з годинником комп’ютера", u"при установленном флаге часы прибора\rсинхронизируются с часами компьютера", u"with the flag set the device clock\ris synchronised with the computer clock",
};

}  // namespace

// The arrays above are hidden in the unnamed namespace, and these objects are the way to reach
// them. A const object at namespace scope is private to its file unless an earlier declaration
// makes it extern, so each table used elsewhere needs such a declaration in uvor_caps.h. A new
// table takes an array above, an object here and that declaration. The arrays have static storage,
// so views of their texts remain valid for the whole run.
const shell::Lang3Table CapTabQZM{kCapTabQZM};
const shell::Lang3Table CapTabContrMod{kCapTabContrMod};
const shell::Lang3Table CapTabTaskEEx{kCapTabTaskEEx};
const shell::Lang3Table CapTabDiagFlags{kCapTabDiagFlags};
const shell::Lang3Table HintTabDiagFlags{kHintTabDiagFlags};
const shell::Lang3Table HintTabUVOR{kHintTabUVOR};
const shell::Lang3Table CapTabSetRS{kCapTabSetRS};
const shell::Lang3Table CapTabKronT{kCapTabKronT};
// Captions and hints with similar names are separate tables with their own row numbers: row 0 of
// this one is the modem pause, row 0 of HintTabUVOR the connection hint. Passing a row number to
// the wrong table gives a wrong text, not a compile error.
const shell::Lang3Table HintTabRS_NewC{kHintTabRS_NewC};
const shell::Lang3Table CapTabUVOR{kCapTabUVOR};
const shell::Lang3Table CapTabWrPLH{kCapTabWrPLH};
const shell::Lang3Table CapTabParTM{kCapTabParTM};
const shell::Lang3Table CapTabValve{kCapTabValve};
const shell::Lang3Table CapTabListPLH{kCapTabListPLH};
const shell::Lang3Table CapTabSostTM{kCapTabSostTM};
const shell::Lang3Table HintTabPLH{kHintTabPLH};

}  // namespace devices
