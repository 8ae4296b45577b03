/*
 * Holds the fixed Ukrainian, Russian and English texts for the read-progress window and for the
 * mode caption of the exchange window. The two arrays are private to this unit, and other code
 * reaches them through the tables ExchCaps and ReadModeCaps by row number.
 */
#include "exchange_caps.h"

namespace archives {

namespace {

// Each row is three strings in the order Ukrainian, Russian, English, in one flat array: row 12
// begins at element 12 * 3 = 36. One string too many or too few shifts all the rows after it, and
// the numbers in the comments are not checked by the compiler. Row 1 ends with an opening
// quotation mark, which the text put after it has to close.
constexpr std::u16string_view kExchCaps[] = {
    /* 0 */ u"Зупинка - клавіша \"F10\" або \"Space\"", u"Останов  - клавиша   \"F10\" или \"Space\"",
    u"Stop - key \"F10\" or \"Space\"",
    /* 1 */ u"поточний режим \"", u"текущий режим \"", u"current mode \"",
    /* 2 */ u"програмовані параметри", u"программируемые параметры", u"programmable parameters",
    /* 3 */ u"годин. архіву", u"часового архива", u"archive hour",
    /* 4 */ u"добового та аварійного архівів", u"суточного и аварийного архивов", u"daily and alarm archives",
    /* 5 */ u"місячного архіву", u"месячного архива", u"monthly archive",
    /* 6 */ u"добовий аварійний архів", u"суточный аварийный архив", u"daily alarm archive",
    /* 7 */ u"оперативного архіву", u"оперативного архива", u"operational archive",
    /* 8 */ u"архів втручань", u"архив вмешательств", u"intervention archive",
    /* 9 */ u"вимір", u"замер", u"dimension",
    /* 10 */ u"службового архіву", u"служебного архива", u"official archive",
    /* 11 */ u"годин. аварійного архіву", u"часового аварийного архива", u"alarm archive hour",
    /* 12 */ u"ПОМИЛКА ОБМІНУ", u"ОШИБКА ОБМЕНА", u"ERROR INTERCHANGE",
    /* 13 */ u"помилка роботи відкр/створення файлу протоколу", u"ошибка работы откр/создания файла протокола",
    u"error opening/creating log file",
    /* 14 */ u"вибіркового читання приладу", u"выборочного чтения прибора", u"selective reading instrument",
    /* 15 */ u"режим читання ДРН", u"режим чтения ДРН", u"DRN reading mode",
    /* 16 */ u"режим завантаження файлів.", u"режим загрузки файлов....", u"file upload mode....",
    /* 17 */ u"режим читання коректора без контролю попередніх читань",
    u"режим чтения корректора без контроля предыдущих чтений",
    u"corrector reading mode without control of previous readings",
    /* 18 */ u"режим читання програмованих параметрів", u"режим чтения программируемых параметров",
    u"read mode of programmable parameters",
    /* 19 */ u"Nстор.:", u"Nстр.:", u"Page N:",
    /* 20 */ u" /  сек.", u" /  сек.", u" / sec.",
};

// Same layout of three strings to a row. The texts end in a dash because more text is meant to
// follow, so a change of the ending shows in the joined caption.
constexpr std::u16string_view kReadModeCaps[] = {
    /* 0 */ u"вибіркового читання приладу -", u"выборочного чтения прибора - ", u"selective reading device -",
    /* 1 */ u"режим читання ДРН приладу - ", u"режим чтения ДРН прибора - ", u"device DRN reading mode - ",
    /* 2 */ u"завантажений файл приладу - ", u"загружен файл прибора - ", u"device file loaded - ",
    /* 3 */ u"читання по RS приладу - ", u"чтения по RS прибора - ", u"reading by RS device - ",
    /* 4 */ u"читання по RS програмованих параметрів - ", u"чтение по RS программируемых параметров - ",
    u"reading via RS programmable parameters - ",
};

}  // namespace

// A const object at namespace scope is normally local to its unit; the extern declarations in the
// included header are what make these two visible to others.
const shell::Lang3Table ExchCaps{kExchCaps};
const shell::Lang3Table ReadModeCaps{kReadModeCaps};

}  // namespace archives
