/*
 * Holds the texts of the parameters window in three languages and writes them into CorrectRecord.
 * The tables pair target names with their texts; Pick chooses the text for a language, and Apply
 * stores it either as a caption or as one title in a target's item list. ApplyDesignCaptions lays
 * down the menu and design texts and applies the tables in Russian, while SetCorCaptions refills
 * the combos and applies the same tables in the current interface language. The language is read
 * at the time of the call, so a change of language shows up in the record only after another call.
 */
#include "correct_captions.h"

#include <span>
#include <string_view>

#include "correct_menu.h"
#include "correct_record.h"
#include "param_combos.h"
#include "shell/app_context.h"

namespace params {

namespace {

// One caption row: its targets (blank-separated; none for rows read by other code), the
// notebook page it names (-1: a caption or hint) and the Ukrainian, Russian, English texts.
// A line break inside a caption is one carriage return.
struct CapRow {
  // Apply splits this at blanks, so one row can feed several controls: "RadioButton1 RadioButton4"
  // gives both the same text. The names are decoded as Latin-1 and must match the record's target
  // names exactly, so keep them in plain ASCII.
  const char* targets;
  // A zero-based index into the target's item list. Apply tests only whether it is below zero: -1
  // sends the text to SetCaption, while 0 already means the first page, so a caption row must not
  // use 0 as a neutral value.
  int page;
  // The position is the language number minus one, as Pick computes it, so the order must be the
  // same in every row. The views point at string literals, which live for the whole run, so a row
  // owns nothing. A row given fewer than three texts still compiles, and the missing language then
  // yields an empty text.
  std::u16string_view text[3];
};

// Rows that share a target and differ in page build one notebook together: the TabN_TM rows fill
// pages 0 to 6. Each title is placed by its number, so the order of the rows does not change the
// final list, but the number must match the position of the page it names. Pages 2 and 3 of
// TabbedNotebook1 carry the same title in all three languages, so a title cannot serve to identify
// a page.
constexpr CapRow kCorWinCaps[] = {
    // menu items
    {"N16", -1, {u"ФАЙЛ", u"ФАЙЛ", u"FILE"}},
    {"N20", -1, {u"ВІДКРИТИ ФАЙЛ *.prt", u"ОТКРЫТЬ ФАЙЛ *.prt", u"OPEN FILE *.prt"}},
    {"fBD", -1, {u"ВІДКРИТИ ФАЙЛ *.qbd", u"ОТКРЫТЬ ФАЙЛ *.qbd", u"OPEN FILE *.qbd"}},
    {"fPrb", -1, {u"ВІДКРИТИ ФАЙЛ *.prb", u"ОТКРЫТЬ ФАЙЛ *.prb", u"OPEN FILE *.prb"}},
    {"N21", -1, {u"ЗБЕРЕГТИ ЯК *.prt", u"СОХРАНИТЬ КАК *.prt", u"SAVE AS *.prt"}},
    {"txt1", -1, {u"ЗБЕРЕГТИ ЯК *.txt", u"СОХРАНИТЬ КАК *.txt", u"SAVE AS *.txt"}},
    {"xls1", -1, {u"ЗБЕРЕГТИ ЯК *.xls", u"СОХРАНИТЬ КАК *.xls", u"SAVE AS *.xls"}},
    {"rdFilOld", -1, {u"ВІДКРИТИ ФАЙЛ *.old", u"ОТКРЫТЬ ФАЙЛ *.old", u"OPEN FILE *.old"}},
    {"wrFilOld", -1, {u"ЗБЕРЕГТИ ЯК *.old", u"СОХРАНИТЬ КАК *.old", u"SAVE AS *.old"}},
    {"N7", -1, {u"ОГЛЯД ПАПОК", u"ОБЗОР ПАПОК", u"BROWSE FOLDERS"}},
    {"newCorr", -1, {u"ТАВО-N", u"ТАВО-N", u"ТАВО-N"}},
    {"N14", -1, {u"ЗВІТ", u"ОТЧЕТ", u"REPORT"}},
    {"JLR", -1, {u"ЖЛР", u"ЖЛР", u"JLR"}},
    {"N29", -1, {u"МОДЕМ", u"МОДЕМ", u"MODEM"}},
    {"N110", -1, {u"З'ЄДНАННЯ", u"СОЕДИНЕНИЕ", u"CONNECTION"}},
    {"mTestM", -1, {u"ІНІЦІАЛІЗАЦІЯ", u"ИНИЦИАЛИЗАЦИЯ", u"INITIALIZATION"}},
    {"N33", -1, {u"РЕДАКТОР ТЕЛЕФОНІВ", u"РЕДАКТОР ТЕЛЕФОНОВ", u"PHONE EDITOR"}},
    {"N25", -1, {u"ДОВІДКА", u"СПРАВКА", u"HELP"}},
    {"N27", -1, {u"КОДИ АВАРІЙНИХ СИТУАЦІЙ", u"КОДЫ АВАРИЙНЫХ СИТУАЦИЙ", u"ALARM CODES"}},
    {"N32", -1, {u"ДОВІДКА", u"СПРАВКА", u"HELP"}},
    {"N28", -1, {u"ПРО ПРОГРАМУ", u"О ПРОГРАММЕ", u"ABOUT"}},
    {"N9", -1, {u"ИНСТРУКЦИЯ ПО", u"ИНСТРУКЦИЯ ПО", u"SOFTWARE INSTRUCTIONS"}},
    {"N5", -1, {u"ВИХІД", u"ВЫХОД", u"EXIT"}},
    // edit labels of the telemetry identification panel
    {"lNameCorrTM", -1, {u"Номер приладу", u"Номер прибора", u"Device number"}},
    {"lDis_Sens", -1, {u"Дискретні датчики", u"Дискретные датчики", u"Discrete sensors"}},
    {"lAn_Sens", -1, {u"Аналогові датчики", u"Аналоговые датчики", u"Analog sensors"}},
    {"lCodW_Ed", -1, {u"Код вводу", u"Код ввода", u"Input code"}},
    {"lNameMet", -1, {u"Назва лічильника", u"Название счетчика", u"Meter name"}},
    {"lPersAcc", -1, {u"Особистий рахунок", u"Лицевой счет", u"Personal account"}},
    {"lEIC_TM", -1, {u"EIC", u"EIC", u"EIC"}},
    // notebook pages
    {"TabN_TM", 0, {u"Аналогові датчики", u"Аналоговые датчики", u"Analog sensors"}},
    {"TabN_TM", 1, {u"Дискретні датчики", u"Дискретные датчики", u"Discrete sensors"}},
    {"TabN_TM", 2, {u"Параметри", u"Параметры", u"Parameters"}},
    {"TabN_TM", 3, {u"Калібрування", u"Калибровка", u"Calibration"}},
    {"TabN_TM", 4, {u"Об'єми", u"Объемы", u"Volumes"}},
    {"TabN_TM", 5, {u"Замір", u"Замер", u"Measurement"}},
    {"TabN_TM", 6, {u"Керування", u"Управление", u"Control"}},
    {"TabbedNotebook1", 0, {u"ГАЗ", u"ГАЗ", u"GAS"}},
    {"TabbedNotebook1", 1, {u"ЛІЧИЛЬНИК", u"СЧЕТЧИК", u"METER"}},
    {"TabbedNotebook1", 2, {u"УСТ. РОБ.", u"УСТ. РАБ.", u"SET.WORKING"}},
    {"TabbedNotebook1", 3, {u"УСТ. РОБ.", u"УСТ. РАБ.", u"SET.WORKING"}},
    {"TabbedNotebook1", 4, {u"УСТ. АВАР.", u"УСТ. АВАР.", u"SET.ALARM"}},
    {"TabbedNotebook1", 5, {u"ІНСТАЛЯЦІЯ", u"ИНСТАЛЯЦИЯ", u"INSTALLATION"}},
    {"TabbedNotebook1", 6, {u"ОБ'ЄМ", u"ОБЪЕМ", u"VOLUME"}},
    {"TabbedNotebook1", 7, {u"ВИМІРЮВАННЯ", u"ИЗМЕРЕНИЕ", u"MEASUREMENT"}},
    {"TabbedNotebook1", 8, {u"ВЕРС. ПЗ", u"ВЕРС. ПО", u"SOFTWARE"}},
    {"TabbedNotebook2", 0, {u"ГОДИННИЙ", u"ЧАСОВОЙ", u"HOURLY"}},
    {"TabbedNotebook2", 1, {u"ДОБОВИЙ", u"СУТОЧНЫЙ", u"DAILY"}},
    {"TabbedNotebook2", 2, {u"МІСЯЧНИЙ", u"МЕСЯЧНЫЙ", u"MONTHLY"}},
    {"TabbedNotebook2", 3, {u"АВАРІЙНИЙ", u"АВАРИЙНЫЙ", u"ALARM"}},
    {"TabbedNotebook2", 4, {u"ВТРУЧАНЬ", u"ВМЕШАТЕЛЬСТВ", u"INTERVENTIONS"}},
    {"TabbedNotebook2", 5, {u"ОПЕРАТИВНИЙ", u"ОПЕРАТИВНЫЙ", u"OPERATIONAL"}},
    {"TabbedNotebook2", 6, {u"СЛУЖБОВИЙ", u"СЛУЖЕБНЫЙ", u"SERVICE"}},
    {"TabN_PLH", 0, {u"ЛІЧИЛЬНИК", u"СЧЕТЧИК", u"METER"}},
    {"TabN_PLH", 1, {u"ДОД.ПАРАМЕТРИ", u"ДОП.ПАРАМЕТРЫ", u"ADD.PARAMETERS"}},
    // identification panel, parameter pages and current values
    {"Label1", -1, {u"Номер коректора", u"Номер корректора", u"Corrector number"}},
    {"Label50", -1, {u"КОРЕКТОР", u"КОРРЕКТОР", u"CORRECTOR"}},
    {"LabeledEdit29", -1, {u"Підприємство", u"Предприятие", u"Enterprise"}},
    {"LabeledEdit28", -1, {u"Нитка", u"Нитка", u"Thread"}},
    {"Label6", -1, {u"Лічильник", u"Счетчик", u"Meter"}},
    {"LabeledEdit30", -1, {u"Тиск надлишк.", u"Давл. избыточ", u"Overpressure"}},
    {"LabeledEdit1", -1, {u"Щільність газу (кг./м.куб.)", u"Плотность газа (кг./м.куб.)", u"Gas density (kg/m.cub.)"}},
    {"LabeledEdit2", -1, {u"Концентрація СО2 (%)", u"Концентрация СО2 (%)", u"CO2 concentration (%)"}},
    {"LabeledEdit3", -1, {u"Концентрація N2 (%)", u"Концентрация N2 (%)", u"N2 concentration (%)"}},
    {"LabeledEdit4 Label33", -1, {u"Кстис", u"Ксжим", u"Kcompr."}},
    {"Label4", -1, {u"Метод розрахунку", u"Метод расчета", u"Calculation method"}},
    {"LabeledEdit_HvGc", -1, {u"Вища теплота згоряння", u"Высшая теплота сгорания", u"Higher heat of combustion"}},
    {"Label_KgV", -1, {u"Облік газу", u"Учет газа", u"Gas accounting"}},
    {"Label_TypeGas", -1, {u"Назва газу", u"Название газа", u"Gas name"}},
    {"LabeledEdit6", -1, {u"Макс. витрата газу:Qmax(м.куб./год) ", u"Макс. расход газа:Qmax(м.куб./час) ", u"Max. gas flow:Qmax(m.cub./h.) "}},
    {"LabeledEdit5", -1, {u"Мін. витрата газу:Qmin(м.куб./год) ", u"Мин. расход газа:Qmin(м.куб./час) ", u"Min. gas flow:Qmin(m.cub./h.) "}},
    {"LabeledEdit7", -1, {u"Показання лічильника(м.куб) ", u"Показания счетчика(м.куб) ", u"Meter reading(m.cub.) "}},
    {"LabeledEdit8", -1, {u"Перех. витрата газу:Qtrn(м.куб./год)", u"Перех. расход газа:Qtrn(м.куб./час)", u"Trans. gas flow:Qtrn(m.cub./h.)"}},
    {"Label3", -1, {u"Коеф.перетвор.(імп./м.куб)", u"Коэфф.преобраз.(имп./м.куб)", u"Conv.coeff.(imp./m.cub.)"}},
    {"LabeledEdit9", -1, {u"Поріг чутлив.:Qtrs(м.куб./год)", u"Порог чувствит.:Qtrs(м.куб./час)", u"Sens.threshold:Qtrs(m.cub./h.)"}},
    {"LabeledEdit10", -1, {u"Заводський номер лічильника", u"Заводской номер счетчика", u"Meter serial number"}},
    {"LabeledEdit16", -1, {u"Vстд. ЗАГАЛЬНИЙ (м.куб) ", u"Vстд. ОБЩИЙ (м.куб) ", u"Vstd. TOTAL (m.cub.) "}},
    {"LabeledEdit_OutMeter", -1, {u"Вихід лічильника", u"Выход счетчика", u"Meter output"}},
    {"Label_TypeR", -1, {u"Типорозмір", u"Типоразмер", u"Size"}},
    {"LabeledEdit_EsAl", -1, {u"Загальний обсяг енергії", u"Общий объем энергии", u"Total volume energy"}},
    {"Label40", -1, {u"Дата", u"Дата", u"Date"}},
    {"Label41", -1, {u"Час", u"Время", u"Time"}},
    {"LabeledEdit13", -1, {u"Час індикації", u"Время индикации", u"Display time"}},
    {"Label42", -1, {u"Контрактн. час(год.) ", u"Контрактн. время(час) ", u"Contract time(hour) "}},
    {"LabeledEdit17", -1, {u"Контрактн. день ", u"Контрактн. день ", u"Contract day "}},
    {"Label9", -1, {u"Корекція  часу    ", u"Коррекция  времени    ", u"Time correction    "}},
    {"Label10", -1, {u"Автопереведення З/Л", u"Автоперевод З/Л", u"Automatic transfer R/L"}},
    {"Label_Lang", -1, {u"Мова повідомлень", u"Язык сообщений", u"Message language"}},
    {"Label11", -1, {u"Оперативний архів", u"Оперативный архив", u"Operational archive"}},
    {"LabeledEdit18", -1, {u"Інтерв.зап. Т (град.С)", u"Интерв.зап. Т (град.С)", u"Write interval T (deg.C)"}},
    {"LabeledEdit14", -1, {u"Інтерв.запису Р", u"Интерв.записи Р", u"Write interval P"}},
    {"Label13", -1, {u"Швидкість обміну", u"Скорость обмена", u"Baud rate"}},
    {"Label_RS2", -1, {u"Швид. обміну RS232", u"Скор. обмена RS232", u"Baud rate RS232"}},
    {"Label38", -1, {u"Адреса в системі", u"Адрес в системе", u"System address"}},
    {"Label14", -1, {u"Термінатор", u"Терминатор", u"Terminator"}},
    {"Label_Term2", -1, {u"Термінатор 2", u"Терминатор 2", u"Terminator 2"}},
    {"Label_TypeInt", -1, {u"Тип інтерфейсу", u"Тип интерфейса", u"Interface type"}},
    {"lSens", -1, {u"Датчики", u"Датчики", u"Sensors"}},
    {"LabeledEdit20", -1, {u"Тиск мін. роб.", u"Давление мин. раб.", u"Min. working pressure"}},
    {"LabeledEdit21", -1, {u"Тиск макс. роб.", u"Давление макс. раб.", u"Max. working pressure"}},
    {"LabeledEdit27", -1, {u"Константа Темп.", u"Константа Темп.", u"Temp. constant"}},
    {"LabeledEdit26", -1, {u"Константа Тиску", u"Константа Давл.", u"Pressure constant"}},
    {"LabeledEdit23", -1, {u"Темп.макс.роб.(град.С)", u"Темп.макс.раб.(град.С)", u"Max. working temp.(deg.C)"}},
    {"LabeledEdit22", -1, {u"Темп.мін.роб.(град.С)", u"Темп.мин.раб.(град.С)", u"Min. working temp.(deg.C)"}},
    {"LabeledEdit11", -1, {u"Середньодобова витрата(м.куб/доб.)", u"Среднесуточный расход(м.куб/сут.)", u"Average daily flow(m.cub./day)"}},
    {"LabeledEdit19", -1, {u"Тиск баром.", u"Давл. баром.", u"Barometric pressure"}},
    {"LabeledEdit25", -1, {u"Температура ст.у.(град.С)", u"Температура ст.у.(град.С)", u"Standard temperature(deg.C)"}},
    {"LabeledEdit24", -1, {u"Тиск ст.у.     ", u"Давление ст.у.     ", u"Standard pressure     "}},
    {"Label17", -1, {u"Одиниця тиску", u"Единица давления", u"Pressure unit"}},
    {"Label_dHvGs", -1, {u"Одиниця теплоти згоряння", u"Единица теплоты сгорания", u"Heat of combustion unit"}},
    {"LabeledEdit15", -1, {u"Qmin<Q<Qtrn (%похибки)", u"Qmin<Q<Qtrn (%погрешн)", u"Qmin<Q<Qtrn (%error)"}},
    {"RadioGroup1", -1, {u"Тип термоперетв.", u"Тип термопреобр.", u"Thermometer type"}},
    {"Label21", -1, {u"Vстд. за поточ. год.(м.куб.)", u"Vстд. за тек. час(м.куб.)", u"Vstd. current hour(m.cub.)"}},
    {"Label22", -1, {u"Vроб. за поточ. год.(м.куб.)", u"Vраб. за тек. час(м.куб.)", u"Vwork current hour(m.cub.)"}},
    {"Label23", -1, {u"Vавр. за поточ. год.(м.куб.)", u"Vавр. за тек. час(м.куб.)", u"Valr. current hour(m.cub.)"}},
    {"Label2", -1, {u"Vав.ст.за поточ.год.(м.куб.)", u"Vав.ст.за тек.час(м.куб.)", u"Valr.std. current hour(m.cub.)"}},
    {"Label24", -1, {u"Vстд. за поточ. доб.(м.куб.)", u"Vстд. за тек. сут.(м.куб.)", u"Vstd. current day(m.cub.)"}},
    {"Label25", -1, {u"Vроб. за поточ. доб.(м.куб.)", u"Vраб. за тек. сут.(м.куб.)", u"Vwork current day(m.cub.)"}},
    {"Label26", -1, {u"Vавр. за поточ. доб.(м.куб.)", u"Vавр. за тек. сут.(м.куб.)", u"Valr. current day(m.cub.)"}},
    {"Label43", -1, {u"Vав.ст.за поточ.доб.(м.куб.)", u"Vав.ст.за тек.сут.(м.куб.)", u"Valr.std. current day(m.cub.)"}},
    {"Label27", -1, {u"Vстд. за поточ. міс.(м.куб.)", u"Vстд. за тек. мес.(м.куб.)", u"Vstd. current month(m.cub.)"}},
    {"Label28", -1, {u"Vроб. за поточ. міс.(м.куб.)", u"Vраб. за тек. мес.(м.куб.)", u"Vwork current month(m.cub.)"}},
    {"Label29", -1, {u"Vавр. за поточ. міс.(м.куб.)", u"Vавр. за тек. мес.(м.куб.)", u"Valr. current month(m.cub.)"}},
    {"Label44", -1, {u"Vав.ст.за поточ.міс.(м.куб.)", u"Vав.ст.за тек.мес.(м.куб.)", u"Valr.std. current month(m.cub.)"}},
    {"LabeledEdit_EsH", -1, {u"E за годину", u"E за час", u"E per hour"}},
    {"LabeledEdit_EsD", -1, {u"E за добу", u"E за день", u"E per day"}},
    {"LabeledEdit_EsM", -1, {u"E за місяць", u"E за месяц", u"E per month"}},
    {"Label36", -1, {u"Версія ПЗ", u"Версия ПО", u"Software version"}},
    {"Label37", -1, {u"Дата ініціалізації\rкоректора", u"Дата инициализации\rкорректора", u"Corrector\rinitialisation date"}},
    {"Label7", -1, {u"зап.", u"зап.", u"wr."}},
    {"Label8", -1, {u"чит.", u"чт.", u"rd."}},
    {"Label30", -1, {u"Тиск ", u"Давление ", u"Pressure "}},
    {"Label20", -1, {u"Витрата\r(м.куб./год) ", u"Расход\r(м.куб./час) ", u"Flow\r(m.cub./h.) "}},
    {"Label46", -1, {u"Ресурс \rбатареї (%) ", u"Ресурс \rбатареи (%) ", u"Battery \rresource (%) "}},
    {"Label47", -1, {u"          АРХИВИ", u"          АРХИВЫ", u"      ARCHIVES"}},
    {"Label34", -1, {u"Ккор", u"Ккорр", u"Kcorr"}},
    {"Label35", -1, {u"Напруга \rбатареї", u"Напряжение \rбатареи", u"Battery \rvoltage"}},
    {"Label51", -1, {u"Поточний \rстан", u"Текущее \rсостояние", u"Current \rstate"}},
    {"Label57", -1, {u"Витрата \rстд.", u"Расход \rстд.", u"Flow \rstd."}},
    {"Button1", -1, {u"Опитування", u"Опрос", u"Poll"}},
    {"LabeledEdit12", -1, {u"Інф. для нотаток       ", u"Инф. для заметок       ", u"Notes       "}},
    {"Label_IzmAlarm", -1, {u"Сигнал зміни аварії", u"Сигнал изменения аварии", u"Alarm change signal"}},
    {"SpeedButton_ContrFunc", -1, {u"Контроль сигналу зм. аварії", u"Контроль сигнала изм. аварии", u"Alarm change signal check"}},
    {"Label48", -1, {u"ПАРАМЕТРИ", u"ПАРАМЕТРЫ", u"PARAMETERS"}},
    {"rdAlDay", -1, {u"за день", u"за день", u"per day"}},
    {"rbAlHour", -1, {u"за годину", u"за час", u"per hour"}},
    {"rbAlAll", -1, {u"день/година", u"день/час", u"day/hour"}},
    {"lAlarmDay", -1, {u"Аварії за добу", u"Аварии за сутки", u"Alarms per day"}},
    {"lAlarmHour", -1, {u"Аварії за годину", u"Аварии за час", u"Alarms per hour"}},
    {"RadioButton1 RadioButton4", -1, {u"кг./см.кв", u"кг./см.кв", u"kg/cm2"}},
    {"RadioButton2", -1, {u"см вод.ст.", u"см вод.ст.", u"cm wat.col."}},
    {"RadioButton3 RadioButton6", -1, {u"МПа", u"МПа", u"MPa"}},
    {"lFl_Qconst", -1, {u"Перехід на\rQconst", u"Переход на\rQconst", u"Switch to\rQconst"}},
    {"RadioButton5", -1, {u"мм рт.ст.", u"мм рт.ст.", u" mm Hg"}},
    {"Label32", -1, {u"Температура\r(град.С)", u"Температура\r(град.С)", u"Temperature\r(deg.C)"}},
    // the window's own caption
    {"Correct", -1, {u"КОРЕКТОР", u"КОРРЕКТОР", u"CORRECTOR"}},
};

// Being a table of its own lets SetPlhCaptions rewrite these texts without touching the rest of
// the window. Several rows repeat the sense of a row in kCorWinCaps for a different control, such
// as leQmax here and LabeledEdit6 there, so a change of wording may be needed in both places.
constexpr CapRow kPlhPanelCaps[] = {
    {"leQmax", -1, {u"Макс.витрата газу: Qmax (м.куб./год)", u"Макс. расход газа:Qmax(м.куб./час)", u"Max.gas consumption:Qmax(m.cub./h.)"}},
    {"leQmin", -1, {u"Мін. витрата газу: Qmin (м.куб./год)", u"Мин. расход газа:Qmin(м.куб./час)", u"Min.gas consumption:Qmin(m.cub./h.)"}},
    {"leMeter", -1, {u"Показання лічильника (м.куб)", u"Показания счетчика(м.куб)", u"Meter readings (m.cube)"}},
    {"leQtrn", -1, {u"Перехідна витрата газу: Qtrn (м.куб./год)", u"Перех. расход газа:Qtrn(м.куб./час)", u"Transitional gas consumption:Qtrn(m.cub./h.)"}},
    {"leQtrs", -1, {u"Поріг чутливості: Qtrs (м.куб./год)", u"Порог чувствит.:Qtrs(м.куб./час)", u"Sensitivity threshold:Qtrs(m3/h.)"}},
    {"leNumMeter", -1, {u"Заводський номер лічильника", u"Заводской номер счетчика", u"Factory number of the counter"}},
    {"Label45", -1, {u"Коефіцієнт перетворення (імп./м.куб)", u"Коэфф.преобраз.(имп./м.куб)", u"Conversion coefficient (imp./m.cube)"}},
    {"leQcur", -1, {u"Витрата (м.куб./год)", u"Расход(м.куб./час)", u"Consumption (m.cub./h.)"}},
    {"lTypeM", -1, {u"Вихід лічильника", u"Выход счетчика", u"Meter output"}},
    {"lTypeUser", -1, {u"Користувач", u"Потребитель", u"User"}},
    {"Label54", -1, {u"Дата", u"Дата", u"Date"}},
    {"Label53", -1, {u"Час", u"Время", u"Time"}},
    {"Label59", -1, {u"Корекція часу", u"Коррекция  времени", u"Time Correction"}},
    {"Label58", -1, {u"Контрактний час (година)", u"Контрактн. время(час)", u"Contract time(hour)"}},
    {"Label61", -1, {u"Автопереведення З/Л", u"Автоперевод З/Л", u"Automatic transfer R/L"}},
    {"Label60", -1, {u"Оперативний архів", u"Оперативный архив", u"Operational archive"}},
    {"Label64", -1, {u"Поточний стан", u"Текущее состояние", u"Current state"}},
    {"Label63", -1, {u"Версія ПЗ", u"Версия ПО", u"Software version"}},
    {"leIdentPLH", -1, {u"Особистий рахунок", u"Лицевой счет", u"Personal account"}},
};

// All rows here are captions, with no notebook pages. Numbered controls such as leCurSens1 to
// leCurSens6 have a full row each, because the number is part of the text and nothing formats it
// in later; another sensor would need its own row in three languages.
constexpr CapRow kCorTmCaps[] = {
    {"lBanTap", -1, {u"Управління клапаном", u"Управление клапаном", u"Valve control"}},
    {"bSostTap", -1, {u"Стан клапана", u"Cостояние клапана", u"Valve condition"}},
    {"bUpTap_On", -1, {u"Відкрити", u"Открыть", u"Open"}},
    {"bUpTap_Off", -1, {u"Закрити", u"Закрыть", u"Close"}},
    {"bStopMod", -1, {u"Зупинка модему", u"Останов модема", u"Modem stop"}},
    {"lSostTap", -1, {u"Стан клапана", u"Состояние клапана", u"Valve condition"}},
    {"lTM_StopMod", -1, {u"час тимчасового\rзупинення модему", u"время временного \rостанова  модема", u"modem pause\rtime"}},
    {"Label67", -1, {u"Скидання нуля датчика тиску", u"Сброс нуля датчика давления", u"Reset pressure sensor zero"}},
    {"bZeroErP", -1, {u"Старт скидання 0", u"Старт сброс 0", u"Start reset 0"}},
    {"lEraseAllV", -1, {u"Скидання всіх обсягів", u"Сброс всех объемов", u"Reset all volumes"}},
    {"bEraseAllV", -1, {u"Старт скидання V", u"Старт сброс V", u"Start reset V"}},
    {"BitBtn1", -1, {u"Замір", u"Замер", u"Measurement"}},
    {"BitBtn3", -1, {u"Зупинка модему", u"Останов модема", u"Modem stop"}},
    {"bEraseSost", -1, {u"Скидання стану", u"Сброс состояния", u"Reset state"}},
    {"bRdCurV", -1, {u"ЧИТАННЯ", u"ЧТЕНИЕ", u"READING"}},
    {"leVh_1", -1, {u"Імпульсів за поточну годину 1 канал", u"Импульсов за тек.час 1 канал", u"Impulses for the current hour 1 channel"}},
    {"leVh_2", -1, {u"Імпульсів за поточну годину 2 канал", u"Импульсов за тек.час 2 канал", u"Impulses for the current hour 2 channel"}},
    {"leVd_1", -1, {u"Імпульсів за поточну добу 1 канал", u"Импульсов за тек.сутки 1 канал", u"Impulses for the current day 1 channel"}},
    {"leVd_2", -1, {u"Імпульсів за поточну добу 2 канал", u"Импульсов за тек.сутки 2 канал", u"Impulses for the current day 2 channel"}},
    {"leVsum_1", -1, {u"Імпульси сума 1 канал", u"Импульсы сумма 1 канал", u"Impulses sum 1 channel"}},
    {"leVsum_2", -1, {u"Імпульси сума 2 канал", u"Импульсы сумма 2 канал", u"Impulses sum 2 channel"}},
    {"lDataC_TM", -1, {u"Дата", u"Дата", u"Date"}},
    {"lHour_TM", -1, {u"Час", u"Время", u"Time"}},
    {"lContTm_TM", -1, {u"Контрактний час (година)", u"Контрактн. время(час) ", u"Contract time(hour)"}},
    {"lWinterSum_TM", -1, {u"Автопереведення З/Л", u"Автоперевод З/Л", u"Automatic transfer R/L"}},
    {"VersPO_TM", -1, {u"Версія ПЗ", u"Версия ПО", u"Software version"}},
    {"leSetCurArc", -1, {u"Оперативний архів", u"Оперативный архив", u"Operational archive"}},
    {"leCurSens1", -1, {u"Період запису датчик 1", u"Период зап.датчик 1", u"write period sensor 1"}},
    {"leCurSens2", -1, {u"Період запису датчик 2", u"Период зап.датчик 2", u"write period sensor 2"}},
    {"leCurSens3", -1, {u"Період запису датчик 3", u"Период зап.датчик 3", u"write period sensor 3"}},
    {"leCurSens4", -1, {u"Період запису датчик 4", u"Период зап.датчик 4", u"write period sensor 4"}},
    {"leCurSens5", -1, {u"Період запису датчик 5", u"Период зап.датчик 5", u"write period sensor 5"}},
    {"leCurSens6", -1, {u"Період запису датчик 6", u"Период зап.датчик 6", u"write period sensor 6"}},
    {"Label66", -1, {u"Вихід лічильника", u"Выход счетчика", u"Meter output"}},
    {"Label65", -1, {u"параметри лічильника", u"параметры счетчика", u"meter parameters"}},
    {"leDel", -1, {u"Дільник", u"Делитель", u"Divider"}},
    {"leQmaxW", -1, {u"Макс. витрата: Qmax (м.куб. / год)", u"Макс. расход :Qmax(м.куб./час)", u"Max. consumption :Qmax(m.cub./h.)"}},
    {"leQminW", -1, {u"Мін. витрата: Qmin (м.куб. / год)", u"Мин. расход :Qmin(м.куб./час)", u"Min. consumption :Qmin (m.cub./h.)"}},
    {"leQtrnW", -1, {u"Перехідна витрата: Qtrn (м.куб./год)", u"Перех. расход :Qtrn(м.куб./час)", u"Transitional flow rate :Qtrn(m.cub./h.)"}},
    {"leQtrsW", -1, {u"Поріг чутливості: Qtrs (м.куб./год)", u"Порог чувствит.:Qtrs(м.куб./час)", u"Sensitivity threshold :Qtrs(m.cub./h.)"}},
    {"leKimpW", -1, {u"Коефіцієнт перетворення (імп./м.куб)", u"Коэфф.преобраз.(имп./м.куб)", u"Conversion coefficient (imp./m.cube)"}},
    {"leMeterW", -1, {u"Показання лічильника (м.куб)", u"Показания счетчика(м.куб)", u"Meter readings (m.cube)"}},
    {"leNumMeterW", -1, {u"Заводський номер лічильника", u"Заводской номер счетчика ", u"Factory number of the meter"}},
};

// These are hints, yet with page -1 they pass through SetCaption just as captions do. The keys
// named in brackets are only text: if a key binding changes, the hint has to be changed here by
// hand in all three languages.
constexpr CapRow kCorHintCaps[] = {
    {"ToolButton1", -1, {u"Збільшити вікно перегляду таблиці\r(кл. F4)", u"Увеличить окно просмотра таблицы\r(кл. F4)", u"Zoom table view window\r(key F4)"}},
    {"ToolButton3", -1, {u"Перший рядок таблиці\r(кл. Home)", u"Первая строка таблицы\r(кл. Home)", u"First row of the table\r(key Home)"}},
    {"ToolButton5", -1, {u"Останній рядок таблиці\r(кл. End)", u"Последняя строка таблицы\r(кл. End)", u"Last row of the table\r(key End)"}},
    {"ToolButton6", -1, {u"Крок по таблиці вниз", u"Шаг по таблице вниз", u"Table step down"}},
    {"ToolButton11", -1, {u"Крок по таблиці нагору", u"Шаг по таблице вверх", u"Table step up"}},
    {"ToolButton9", -1, {u"Останній поточний запис\r(кл. F3)", u"Последняя текущая запись\r(кл. F3)", u"Last current entry\r(key. F3)"}},
};

// The parameter is a reference to an array of exactly three views, so the compiler refuses a call
// with an array of another length. That keeps the bound used in the body in step with
// CapRow::text.
QString Pick(const std::u16string_view (&texts)[3], int lang) {
  // Languages count from 1 and the array from 0: language 3 gives index 2, the English text.
  // Anything outside 1..3, such as 0 or 4, gives index 1, so an unknown language shows Russian and
  // the index stays inside the array. A fourth language would need this bound raised together with
  // the array size.
  const int i = lang >= 1 && lang <= 3 ? lang - 1 : 1;
  // The length is passed explicitly because a string_view does not promise a terminating zero. The
  // QString holds its own copy of the characters, so it does not depend on the table afterwards.
  return QString::fromUtf16(texts[i].data(), qsizetype(texts[i].size()));
}

// Writes one table in one language; the span lets tables of different lengths share the loop. It
// changes only the targets that the rows name, and each run overwrites the texts of the previous
// one, so it can be repeated with the same or another language without clearing anything first.
void Apply(CorrectRecord& rec, std::span<const CapRow> rows, int lang) {
  for (const CapRow& row : rows) {
    // Picked once per row, since each target of the row receives the same text.
    const QString text = Pick(row.text, lang);
    // Skipping empty parts means that a row with no targets writes nothing and that a doubled
    // blank does not produce a nameless target. The list returned by split holds its own strings,
    // so it remains valid in the loop although the temporary QString it was made from is already
    // gone.
    for (const QString& target : QString::fromLatin1(row.targets).split(' ', Qt::SkipEmptyParts)) {
      if (row.page < 0) {
        rec.SetCaption(target, text);
        // The caption case must end here: falling through would use -1 as an index into the page
        // list.
        continue;
      }
      // A row knows only one page, so the present list is fetched, changed in one place and
      // written back whole. Starting from an empty list instead would wipe the titles that earlier
      // rows had set for the same notebook.
      QStringList pages = rec.Items(target);
      while (pages.size() <= row.page) pages << QString();
      // The padding loop above guarantees that this index exists. With an empty list and page 2 it
      // appends three empty strings, and the title then goes to index 2, leaving 0 and 1 blank
      // until their own rows are applied. A list that is already long enough is not padded and
      // never shortened, so titles beyond the pages named in the table survive.
      pages[row.page] = text;
      // The list is stored after every page row, not once per notebook. While a language change is
      // under way it therefore holds a mixture of old and new titles, until the last row for that
      // notebook has been applied.
      rec.SetItems(target, pages);
    }
  }
}

// Design captions of controls that no caption table names.
constexpr std::pair<const char*, std::u16string_view> kDesignOnly[] = {
    {"Label5", u"RS-232:"}, {"Label49", u"НЕТ СВЯЗИ RS-232 "}, {"Label52", u"Pmax(МПа)"},
    {"Label19", u"Qmin, при Q<Qmin ?"}, {"Label55", u"Диаметр условного прохода"}, {"leEIC", u"EIC"},
    {"lOrg_TM", u"Организация"}, {"lAdr_TM", u"Адрес"}, {"Label_MaskHex", u"Hex    маска"},
    {"L_IntWr_dP", u"Интерв.записи dР"}, {"lKTS", u"К Т С %"}, {"lContr_dP", u"Контроль dP (кПа)"},
    {"l_dP", u"dP"}, {"lFl_Pconst", u"Переход на\rPconst"}, {"lFl_Tconst", u"Переход на\rTconst"},
    {"lFl_dPconst", u"Переход на\rdPconst"}, {"Label_ConnectModem", u"СОЕДИНЕНИЕ С МОДЕМОМ"},
    {"bCalTwoP", u"Старт калибровки"}, {"lTimeVent", u"TimeOut  (сек.)"},
};

}  // namespace

// Gives the controls their starting texts without looking at the interface language, which is why
// it needs the record alone and no context. It belongs before SetCorCaptions: run afterwards, it
// would put the Russian texts back over the translated ones.
void ApplyDesignCaptions(CorrectRecord& rec) {
  // The menu tree goes first so that the tables have the last word. An item that a table also
  // names, as kCorWinCaps does with N16, ends up with the table's text, and the caption from the
  // tree remains only for items that no table mentions.
  for (const CorMenuItem& item : CorMenuTree()) {
    // No length is passed here, unlike in Pick, so the caption has to be a zero-terminated UTF-16
    // string; Qt reads it up to the terminator.
    rec.SetCaption(item.name, QString::fromUtf16(item.caption));
    // This only ever hides. An item without the flag keeps the visibility it already has, so
    // calling the function again does not bring back an item that other code has hidden. Apply
    // does not touch visibility either, so a change of texts leaves it alone.
    if (item.hidden) rec.SetVisible(item.name, false);
  }
  // These controls have a single text instead of three, and Apply never reaches them because no
  // table names them. They keep this wording in every interface language unless other code sets
  // them; to translate one, move it into a caption table with all three texts.
  for (const auto& [target, text] : kDesignOnly)
    rec.SetCaption(target, QString::fromUtf16(text.data(), qsizetype(text.size())));
  // The arrays have different lengths and therefore different types, so they are wrapped in spans
  // to give the list one element type. Language 2 becomes index 1 in Pick, the Russian text. No
  // target appears in two of these tables, so their order does not affect the result at present; a
  // name added to two of them would keep the text of the one applied last.
  for (std::span<const CapRow> rows : {std::span<const CapRow>(kPlhPanelCaps), std::span<const CapRow>(kCorTmCaps),
                                       std::span<const CapRow>(kCorHintCaps), std::span<const CapRow>(kCorWinCaps)})
    Apply(rec, rows, 2);
}

// Rewrites only the rows of kPlhPanelCaps, in the language set at the moment of the call. It
// stands outside the anonymous namespace and so can be called on its own, while SetCorCaptions
// runs it too, so a full change of language needs no separate call.
void SetPlhCaptions(shell::AppContext& ctx) { Apply(ctx.Part<CorrectRecord>(), kPlhPanelCaps, ctx.shell.LangUI); }

// Brings the whole window to the language in LangUI. It may be called any number of times, since
// each pass overwrites the previous texts, but it does not watch the setting: code that changes
// LangUI has to call it again. The texts in kDesignOnly are not rewritten here.
void SetCorCaptions(shell::AppContext& ctx) {
  CorrectRecord& rec = ctx.Part<CorrectRecord>();
  const int lang = ctx.shell.LangUI;
  // Combo entries are filled by a call of their own, because the tables below carry captions,
  // hints and notebook titles but no entries for the combos.
  FillParCombos(ctx);
  // This takes the context and reads LangUI for itself, whereas the passes below use the local
  // copy. Both have to mean the same language, so nothing called in between may change the
  // setting.
  SetPlhCaptions(ctx);
  Apply(rec, kCorTmCaps, lang);
  Apply(rec, kCorHintCaps, lang);
  // Of the four tables this is the only one with page rows, so the notebook titles are renewed in
  // this pass and the others set captions alone. Leaving it out would keep the notebooks and the
  // window's own title, the row "Correct", in the previous language.
  Apply(rec, kCorWinCaps, lang);
}

}  // namespace params
