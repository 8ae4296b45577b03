/*
 * Translates coded device parameters to text and back, and supplies the meter model list. Both
 * coded tables are flat arrays with three texts per code, which Entry reads by code and language.
 * Encode searches through Entry as well, so both directions share one table and one index rule.
 */
#include "code_tables.h"

#include <span>
#include <string_view>

#include "params/value_texts.h"
#include "shell/app_context.h"
#include "shell/str_routines.h"

namespace reports {
namespace {

// Each code takes three neighbouring texts in the order Ukrainian, Russian, English. The position
// of a triple is its code, so inserting one in the middle would change the meaning of codes
// already stored.
constexpr std::u16string_view kPulseSens[] = {
    u"Торвенмар", u"Торвенмар", u"Torvenmark",
    u"Самгаз", u"Самгаз", u"Samgaz",
    u"Metrix/Itron/Elster", u"Metrix/Itron/Elster", u"Metrix/Itron/Elster",
    u"Itron Cyble", u"Itron Cyble", u"Itron Cyble",
    u"Холла дискретна", u"Холла дискретный", u"Hall discrete",
    u"Холла аналоговий", u"Холла аналоговый", u"Hall analog",
};

constexpr std::u16string_view kConsumerCat[] = {
    u"населення", u"население", u"population",
    u"загальнобудинковий", u"общедомовой", u"general building",
    u"комбут", u"комбыт", u"household",
};

// The index is code * 3 + language - 1: code 4 in language 3 gives 14, "Hall discrete". Languages
// outside 1 to 3 are clamped to the nearer end, and negative codes also fall back to code 0, so
// the index stays inside the table.
QString Entry(std::span<const std::u16string_view> table, int code, int lang) {
  const int codes = int(table.size() / 3);
  if (code < 0 || code >= codes) code = 0;
  const std::u16string_view t = table[size_t(code * 3 + std::clamp(lang, 1, 3) - 1)];
  return QString::fromUtf16(t.data(), qsizetype(t.size()));
}

// Only texts of the given language are compared, so a text taken from another language matches
// only where the two are spelled alike. In language 3 "Hall analog" is found at code 5 and gives
// the bytes 5, 0, 0, 0.
QByteArray Encode(std::span<const std::u16string_view> table, int lang, const QString& text) {
  const QString wanted = shell::RemoveSpaces(text);
  for (int code = 0; code < int(table.size() / 3); ++code)
    if (shell::RemoveSpaces(Entry(table, code, lang)) == wanted) {
      QByteArray field(4, '\0');
      field[0] = char(code);
      return field;
    }
  return params::BadValue();
}

constexpr std::u16string_view kMeterNames[] = {
      u"Самгаз RS/2001-2 G1,6", u"Самгаз RS/2001-2 G2,5", u"Самгаз RS/2001-2 G4", u"Самгаз RS/2001-2 Р G1,6 ",
      u"Самгаз RS/2001-2 Р G2,5", u"Самгаз RS/2001-2 Р G4", u"Самгаз RS/2001-21 G1,6", u"Самгаз RS/2001-21 G2,5",
      u"Самгаз RS/2001-21 G4", u"Самгаз RS/2001-21 Р G1,6", u"Самгаз RS/2001-21 Р G2,5", u"Самгаз RS/2001-21 Р G4",
      u"Самгаз RS/2001-22 G1,6", u"Самгаз RS/2001-22 G2,5", u"Самгаз RS/2001-22 G4", u"Самгаз RS/2001-22 Р G1,6",
      u"Самгаз RS/2001-22 Р G2,5", u"Самгаз RS/2001-22 Р G4", u"Самгаз RS/2,4 G6", u"Самгаз RS/2,4 Р G6",
      u"Самгаз RS/2,4-1  G6", u"Самгаз RS/2,4-1 Р G6", u"Самгаз RS/2,4-2 G6", u"Самгаз RS/2,4-2 Р G6",
      u"ВК G1,6", u"ВК G2,5", u"ВК G4", u"ВК G4", u"ВК G4", u"ВК G6", u"ВК G6", u"ВК Т G1,6", u"ВК Т G2,5",
      u"ВК Т G4", u"ВК Т G4", u"ВК Т G4", u"ВК Т G6", u"ВК Т G6", u"ВК G10", u"ВК G10", u"ВК Т  G10",
      u"ВК Т  G10", u"Gallus 2000 T20 G1,6", u"Gallus 2000 T15 G1,6", u"Gallus 2000 T0 G1,6",
      u"Gallus 2000 T20 G2,5", u"Gallus 2000 T15 G2,5", u"Gallus 2000 T0 G2,5", u"Gallus 2000 T20 G4",
      u"Gallus 2000 T15 G4", u"Gallus 2000 T0 G4", u"Gallus 2000 T1 G1,6/4", u"ВК  G10", u"ACD-C G10",
      u"ACD G10", u"UG1,6 G1,6", u"UG2,5 G2,5", u"UG4 G4", u"UG4T G4", u"6G4 G4", u"6G4T G4", u"6G6 G6",
      u"6G6T G6", u"AMG10 G10", u"AMG10T G10"};

}  // namespace

QString PulseSensText(shell::AppContext& ctx, int code) { return Entry(kPulseSens, code, ctx.shell.LangUI); }

QString ConsumerCatText(shell::AppContext& ctx, int code) { return Entry(kConsumerCat, code, ctx.shell.LangUI); }

QByteArray EncPulseSensType(shell::AppContext& ctx, const QString& text) {
  return Encode(kPulseSens, ctx.shell.LangUI, text);
}

QByteArray EncConsumerCat(shell::AppContext& ctx, const QString& text) {
  return Encode(kConsumerCat, ctx.shell.LangUI, text);
}

// Built on the first call and kept for the life of the program, so the returned reference stays
// valid. Dropping a repeated name would shift the position of the ones after it.
const QStringList& PlhMeterList() {
  static const QStringList kMeters = [] {
    QStringList list;
    for (std::u16string_view name : kMeterNames) list << QString::fromUtf16(name.data(), qsizetype(name.size()));
    return list;
  }();
  return kMeters;
}

}  // namespace reports
