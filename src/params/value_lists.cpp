/*
 * Holds the choice texts of the parameter dictionary and expands a table into a cached list for
 * one language. Each table stores three strings a row, one per interface language, and the row
 * number serves as the code that decoders look up and encoders return. Inserting, moving or
 * dropping a row therefore changes the meaning of the codes after it. The arrays feed the public
 * table objects at the end, and ListTexts turns those into lists for combo boxes and encoders.
 */
#include "value_lists.h"

#include <map>
#include <span>
#include <string_view>
#include <utility>

namespace params {

// The cache key is the table's address, not its contents, so a table passed here must stay alive
// and unchanged while the program runs. The returned reference remains valid because std::map does
// not move its nodes and nothing here erases them. The map has no lock, so calls from several
// threads need ordering outside.
const QStringList& ListTexts(const shell::Lang3Table& list, int lang) {
  // Made once per list and language; the combo boxes then share the one copy.
  static std::map<std::pair<const shell::Lang3Table*, int>, QStringList> made;
  // One lookup covers both cases: fresh is true only for a new key, whose list is still empty and
  // gets filled below.
  auto [it, fresh] = made.try_emplace({&list, lang});
  if (fresh) {
    it->second.reserve(list.Rows());
    for (int row = 0; row < list.Rows(); ++row) it->second << list.Text(row, lang);
  }
  return it->second;
}

namespace lists {

namespace {
// MassModeText picks the row by bit 0x02 of the configuration byte: clear gives row 0, set gives
// row 1.
constexpr std::u16string_view kMassMode[] = {
    u"по_об’єму(м.куб)", u"по_объему(м.куб)", u"by_volume (m.cube)",
    u"по_масі(кг)", u"по_массе(кг)", u"by_mass(kg)",
};

// Runs downward from 1000, so codes do not carry over from the other weight lists: code 1 is 100
// here but 10 in the classic list.
constexpr std::u16string_view kPulseWeightNew[] = {
    u"1000", u"1000", u"1000",
    u"100", u"100", u"100",
    u"10", u"10", u"10",
    u"1", u"1", u"1",
    u"0.1", u"0.1", u"0.1",
};

// Not in numeric order: after 100 at code 2, codes 3 and 4 drop to 0.1 and 0.01.
constexpr std::u16string_view kPulseWeightClassic[] = {
    u"1", u"1", u"1",
    u"10", u"10", u"10",
    u"100", u"100", u"100",
    u"0.1", u"0.1", u"0.1",
    u"0.01", u"0.01", u"0.01",
};

// Agrees with the classic list for codes 0 to 2 and parts from it at code 3, which is 1000 here
// and 0.1 there.
constexpr std::u16string_view kPulseWeightJlr[] = {
    u"1", u"1", u"1",
    u"10", u"10", u"10",
    u"100", u"100", u"100",
    u"1000", u"1000", u"1000",
    u"10000", u"10000", u"10000",
};

// Equal to the first three classic rows, so a text chosen from this list gets the same code from
// the classic one: 100 is code 2 in both.
constexpr std::u16string_view kPulseWeight201[] = {
    u"1", u"1", u"1",
    u"10", u"10", u"10",
    u"100", u"100", u"100",
};

// DensityTab is indexed by the same code, so the two orders must stay equal. Row 0 is also the
// fallback of GasTextByCode.
constexpr std::u16string_view kGas[] = {
    u"природний", u"природный", u"natural",
    u"аргон", u"аргон", u"argon",
    u"вуглекислий", u"углекислый", u"carbonic",
    u"кисень", u"кислород", u"oxygen",
    u"азот", u"азот", u"nitrogen",
    u"повiтря сухе", u"воздух сухой", u"dry air",
};

// The code is the position, not the number shown: 150 is code 4.
constexpr std::u16string_view kPipeDN[] = {
    u"50", u"50", u"50",
    u"80", u"80", u"80",
    u"100", u"100", u"100",
    u"120", u"120", u"120",
    u"150", u"150", u"150",
    u"200", u"200", u"200",
    u"300", u"300", u"300",
};

// The part before the dash repeats, as in G100-80 (code 4) and G100-100 (code 7), so only the
// whole text identifies a row.
constexpr std::u16string_view kMeterSize[] = {
    u"G16-40", u"G16-40", u"G16-40",
    u"G25-40", u"G25-40", u"G25-40",
    u"G40-40", u"G40-40", u"G40-40",
    u"G65-80", u"G65-80", u"G65-80",
    u"G100-80", u"G100-80", u"G100-80",
    u"G160-80", u"G160-80", u"G160-80",
    u"G250-80", u"G250-80", u"G250-80",
    u"G100-100", u"G100-100", u"G100-100",
    u"G160-100", u"G160-100", u"G160-100",
    u"G250-100", u"G250-100", u"G250-100",
    u"G400-150", u"G400-150", u"G400-150",
    u"G650-150", u"G650-150", u"G650-150",
};

// Takes the place of kMeterSize when profile flag 8 is set. The codes differ between the two:
// G40-40 is code 2 there, while G40-40-А is code 3 here.
constexpr std::u16string_view kMeterSizeR[] = {
    u"G16-40-А", u"G16-40-А", u"G16-40-А",
    u"G25-40-А", u"G25-40-А", u"G25-40-А",
    u"G25-50-Б", u"G25-50-Б", u"G25-50-Б",
    u"G40-40-А", u"G40-40-А", u"G40-40-А",
    u"G40-50-Б", u"G40-50-Б", u"G40-50-Б",
    u"G65-80-А", u"G65-80-А", u"G65-80-А",
    u"G65-80-Б", u"G65-80-Б", u"G65-80-Б",
    u"G100-80-А", u"G100-80-А", u"G100-80-А",
    u"G100-80-Б", u"G100-80-Б", u"G100-80-Б",
    u"G100-100-А", u"G100-100-А", u"G100-100-А",
    u"G100-100-Б", u"G100-100-Б", u"G100-100-Б",
    u"G160-80-А", u"G160-80-А", u"G160-80-А",
    u"G160-100-А", u"G160-100-А", u"G160-100-А",
    u"G160-100-Б", u"G160-100-Б", u"G160-100-Б",
    u"G250-80-А", u"G250-80-А", u"G250-80-А",
    u"G250-100-А", u"G250-100-А", u"G250-100-А",
    u"G250-100-Б", u"G250-100-Б", u"G250-100-Б",
    u"G400-150-А", u"G400-150-А", u"G400-150-А",
    u"G650-150-А", u"G650-150-А", u"G650-150-А",
};

// The row number is a bit mask of the sensors switched off: 1 for P, 2 for T, 4 for Q. Row 5 is 4
// + 1, hence Q+P.
constexpr std::u16string_view kSensorOff8[] = {
    u"Всi_Вкл.", u"Все_Вкл.", u"All_On",
    u"Вимк. P", u"Выкл. P", u"Off P",
    u"Вимк. T", u"Выкл. T", u"Off T",
    u"Вимк. T+P", u"Выкл. T+P", u"Off T+P",
    u"Вимк. Q", u"Выкл. Q", u"Off Q",
    u"Вимк. Q+P", u"Выкл. Q+P", u"Off Q+P",
    u"Вимк. Q+T", u"Выкл. Q+T", u"Off Q+T",
    u"Вимк. Q+T+P", u"Выкл. Q+T+P", u"Off Q+T+P",
};

// The same idea without P: 1 stands for T and 2 for Q, so row 3 is Q+T. T alone is code 1 here but
// 2 in the eight-row list.
constexpr std::u16string_view kSensorOff4[] = {
    u"Все_Увімк.", u"Все_Вкл.", u"All_On",
    u"Вимк. T", u"Выкл. T", u"Off T",
    u"Вимк. Q", u"Выкл. Q", u"Off Q",
    u"Вимк. Q+T", u"Выкл. Q+T", u"Off Q+T",
};

// The fixed factor must remain the last row, because ComprMethodText recognises it by position;
// here that is code 3.
constexpr std::u16string_view kComprMethod4[] = {
    u"РД50-213", u"РД50-213", u"RD50-213",
    u"NX-19мод.", u"NX-19мод.", u"NX-19 mod.",
    u"GERG-91мод.", u"GERG-91мод.", u"GERG-91mod.",
    u"Фiксов.Kстис", u"Фиксир. Kсжим", u"Fixer Kcompr.",
};

// Here the fixed factor is code 1, again the last row, and NX-19 is code 0 instead of 1.
constexpr std::u16string_view kComprMethod2[] = {
    u"NX-19мод.", u"NX-19мод.", u"NX-19 mod.",
    u"Фiксов.Kстис", u"Фиксир. Kсжим", u"Fixer Kcompr.",
};

// Row 0 is Russian and row 1 Ukrainian, the reverse of the column order, so this code cannot be
// used as an interface language index.
constexpr std::u16string_view kMsgLang[] = {
    u"росiйська", u"русский", u"russian",
    u"українська", u"украинский", u"ukrainian",
};

constexpr std::u16string_view kHeatUnit[] = {
    u"Гкал", u"Гкал", u"Gcal",
    u"ГДж", u"ГДж", u"GJ",
};

// Rows 1 to 5 also form ArcWrMode5, cut out by position below, so a row added or moved here
// changes that list too.
constexpr std::u16string_view kArcWrMode7[] = {
    u"вимкнено", u"выключено", u"turned off",
    u"зап._по_змін.", u"зап._по_измен.", u"write_by_change",
    u"інтерв.зап.1хв.", u"интерв.зап.1мин.", u"interv.write_1min.",
    u"інтерв.зап.2хв.", u"интерв.зап.2мин.", u"interv.write_2min.",
    u"інтерв.зап.5хв.", u"интерв.зап.5мин.", u"interv.write_5min.",
    u"інтерв.зап.10хв.", u"интер.зап.10мин.", u"interv.write_10min.",
    u"інтерв.зап.30хв.", u"интер.зап.30мин.", u"interv.write_30min.",
};

constexpr std::u16string_view kBaudClassic[] = {
    u"1200", u"1200", u"1200",
    u"2400", u"2400", u"2400",
    u"4800", u"4800", u"4800",
    u"9600", u"9600", u"9600",
    u"19200", u"19200", u"19200",
    u"38400", u"38400", u"38400",
    u"57600", u"57600", u"57600",
    u"115200", u"115200", u"115200",
};

// Starts at 9600, so 9600 is code 0 and 115200 code 4, against 3 and 7 in the classic list.
constexpr std::u16string_view kBaudNew[] = {
    u"9600", u"9600", u"9600",
    u"19200", u"19200", u"19200",
    u"38400", u"38400", u"38400",
    u"57600", u"57600", u"57600",
    u"115200", u"115200", u"115200",
    u"230000", u"230000", u"230000",
    u"460000", u"460000", u"460000",
    u"921000", u"921000", u"921000",
};

// The text is repeated in each column because a row takes three strings even when they do not
// differ.
constexpr std::u16string_view kInterfaceKind[] = {
    u"НЕ_ОПРЕДЕЛЕН", u"НЕ_ОПРЕДЕЛЕН", u"НЕ_ОПРЕДЕЛЕН",
    u"КОМПЬЮТЕР", u"КОМПЬЮТЕР", u"КОМПЬЮТЕР",
    u"ИНФРАКРАСНЫЙ", u"ИНФРАКРАСНЫЙ", u"ИНФРАКРАСНЫЙ",
    u"ТЕРМИНАЛ-GSM", u"ТЕРМИНАЛ-GSM", u"ТЕРМИНАЛ-GSM",
};

constexpr std::u16string_view kMeterNames[] = {
    u"ЛГ-К-50-Ех", u"ЛГ-К-50-Ех", u"ЛГ-К-50-Ех",
    u"ЛГ-К-80-Еx", u"ЛГ-К-80-Еx", u"ЛГ-К-80-Еx",
    u"ЛГ-К-100-Ех", u"ЛГ-К-100-Ех", u"ЛГ-К-100-Ех",
    u"ЛГ-К-150-Ех", u"ЛГ-К-150-Ех", u"ЛГ-К-150-Ех",
    u"ЛГ-К-200-Ех", u"ЛГ-К-200-Ех", u"ЛГ-К-200-Ех",
    u"РГ-К-40-Ех", u"РГ-К-40-Ех", u"РГ-К-40-Ех",
    u"РГ-К-65-Ех", u"РГ-К-65-Ех", u"РГ-К-65-Ех",
    u"РГ-К-100-Ех", u"РГ-К-100-Ех", u"РГ-К-100-Ех",
    u"РГ-К-160-Ех", u"РГ-К-160-Ех", u"РГ-К-160-Ех",
    u"РГ-К-250-Ех", u"РГ-К-250-Ех", u"РГ-К-250-Ех",
    u"РГ-К-400-Ех", u"РГ-К-400-Ех", u"РГ-К-400-Ех",
    u"РГ-К-650-Ех", u"РГ-К-650-Ех", u"РГ-К-650-Ех",
    u"РГ-К-1000-Ех", u"РГ-К-1000-Ех", u"РГ-К-1000-Ех",
    u"G10", u"G10", u"G10",
    u"G16", u"G16", u"G16",
    u"G25", u"G25", u"G25",
    u"G40", u"G40", u"G40",
    u"G65", u"G65", u"G65",
};
}  // namespace

// ListTexts uses the addresses of these objects as cache keys, so pass them by reference; a
// short-lived copy would leave a dead address in the cache.
const shell::Lang3Table MassMode{kMassMode};
const shell::Lang3Table PulseWeightNew{kPulseWeightNew};
const shell::Lang3Table PulseWeightClassic{kPulseWeightClassic};
const shell::Lang3Table PulseWeightJlr{kPulseWeightJlr};
const shell::Lang3Table PulseWeight201{kPulseWeight201};
const shell::Lang3Table Gas{kGas};
const shell::Lang3Table PipeDN{kPipeDN};
const shell::Lang3Table MeterSize{kMeterSize};
const shell::Lang3Table MeterSizeR{kMeterSizeR};
const shell::Lang3Table SensorOff8{kSensorOff8};
const shell::Lang3Table SensorOff4{kSensorOff4};
const shell::Lang3Table ComprMethod4{kComprMethod4};
const shell::Lang3Table ComprMethod2{kComprMethod2};
const shell::Lang3Table MsgLang{kMsgLang};
const shell::Lang3Table HeatUnit{kHeatUnit};
const shell::Lang3Table ArcWrMode7{kArcWrMode7};
const shell::Lang3Table BaudClassic{kBaudClassic};
const shell::Lang3Table BaudNew{kBaudNew};
const shell::Lang3Table InterfaceKind{kInterfaceKind};
const shell::Lang3Table MeterNames{kMeterNames};
// Skips 3 strings, which is one row, and takes 15, which is five rows. Codes thus shift down by
// one: write by change is 1 in ArcWrMode7 and 0 here, ten minutes 5 and 4.
const shell::Lang3Table ArcWrMode5{std::span<const std::u16string_view>(kArcWrMode7).subspan(3, 15)};

}  // namespace lists
}  // namespace params
