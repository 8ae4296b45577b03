/*
 * Translates between the sensor letters of a configuration text, the codes behind them and the
 * names shown in three languages. A code is the common key: it indexes both the letter string and
 * the name table, so the two must keep the same order. Going from name to letter takes two calls,
 * a name search that yields a code and then the letter of that code. Everything here is constant
 * data and pure functions, with 0 as the answer for whatever is not found.
 */
#include "sensor_tables.h"

#include <string_view>

namespace devices {

namespace {

struct Names3 {
  std::u16string_view ua, ru, en;
};

// Russian is the fallback: a lang other than 1 or 3 picks it, so an unset language still gives a
// readable name.
QString Pick(const Names3& n, int lang) {
  const std::u16string_view t = lang == 1 ? n.ua : lang == 3 ? n.en : n.ru;
  return QString::fromUtf16(t.data(), qsizetype(t.size()));
}

constexpr Names3 kNone{u"-\"-", u"-\"-", u"-\"-"};
constexpr Names3 kStar{u"*", u"*", u"*"};

// The position in the list is the code. Codes 15..19 and 24..26 share the name "*", so a search
// for "*" stops at 15, letter "O", and cannot tell these codes apart.
constexpr Names3 kAnNames[kAnCodes] = {
    kNone,
    {u"Pабс1", u"Pабс1", u"Pabs1"},
    {u"Pабс2", u"Pабс2", u"Pabs2"},
    {u"Pабс3", u"Pабс3", u"Pabs3"},
    {u"Pнад1", u"Pизб1", u"Pexc1"},
    {u"Pнад2", u"Pизб2", u"Pexc2"},
    {u"Pнад3", u"Pизб3", u"Pexc3"},
    {u"Pдиф1", u"Pдиф1", u"Pdif1"},
    {u"Pдиф2", u"Pдиф2", u"Pdif2"},
    {u"Pдиф3", u"Pдиф3", u"Pdif3"},
    {u"T1", u"T1", u"T1"},
    {u"T2", u"T2", u"T2"},
    {u"T3", u"T3", u"T3"},
    {u"Q1-витрата", u"Q1-расход", u"Q1-flow"},
    {u"Q2-витрата", u"Q2-расход", u"Q2-flow"},
    kStar, kStar, kStar, kStar, kStar,
    {u"Tконтр.", u"Tконтр.", u"Tcontr."},
    {u"Uконтр.", u"Uконтр.", u"Ucontr."},
    {u"Uext", u"Uext", u"Uext"},
    {u"Iwrk", u"Iwrk", u"Iwrk"},
    kStar, kStar, kStar,
};

constexpr Names3 kDiNamesA[kDiCodes] = {
    kNone,
    {u"Загазованість 0", u"Загазованность 0", u"Gas contamination 0"},
    {u"Загазованість 1", u"Загазованность 1", u"Gas contamination 1"},
    {u"Запобіжно-запірний клапан 0", u"Предохранительно-запорный клапан 0", u"Safety shut-off valve 0"},
    {u"Запобіжно-запірний клапан 1", u"Предохранительно-запорный клапан 1", u"Safety shut-off valve 1"},
    {u"Контакт дверей КВП 0", u"Контакт двери КИП 0", u"Instrument room door contact 0"},
    {u"Контакт дверей КВП 1", u"Контакт двери КИП 1", u"Instrument room door contact 1"},
    {u"Контакт дверей редукційної 0", u"Контакт двери редукционной 0", u"Reduction room door contact 0"},
    {u"Контакт дверей редукційної 1", u"Контакт двери редукционной 1", u"Reduction room door contact 1"},
    {u"Запобіжний клапан 0", u"Предохранительный клапан 0", u"Relief valve 0"},
    {u"Запобіжний клапан 1", u"Предохранительный клапан 1", u"Relief valve 1"},
    kStar, kStar,
};

// The same letters as list A with other meanings: code 1, letter "A", is gas contamination there
// and flooding here. The placeholders differ too, so "*" is found as code 11 in list A but as code
// 7 here.
constexpr Names3 kDiNamesB[kDiCodes] = {
    kNone,
    {u"затоплення  \"0\"", u"затопления  \"0\"", u"flooding  \"0\""},
    {u"затоплення  \"1\"", u"затопления  \"1\"", u"flooding  \"1\""},
    {u"розкриття  \"0\"", u"вскрытия  \"0\"", u"opening  \"0\""},
    {u"розкриття  \"1\"", u"вскрытия  \"1\"", u"opening  \"1\""},
    {u"магнітний вплив \"0\"", u"магнитное воздействие \"0\"", u"magnetic influence \"0\""},
    {u"магнітний вплив \"1\"", u"магнитное воздействие \"1\"", u"magnetic influence \"1\""},
    kStar, kStar, kStar, kStar,
    {u"Аварія крана", u"Авария крана", u"Valve failure"},
    {u"Кран закритий", u"Кран закрыт", u"Valve closed"},
};

constexpr Names3 kActionNames[kActions] = {
    {u"база", u"база", u"base"},
    {u"SMS/база", u"SMS/база", u"SMS/base"},
    {u"GPRS/база", u"GPRS/база", u"GPRS/base"},
    {u"SMS/GPRS/база", u"SMS/GPRS/база", u"SMS/GPRS/base"},
};

constexpr char16_t kAnLetters[] = u"0ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The letters jump from "J" to "R", so a code cannot be computed from the character: "J" is 10,
// "R" is 11 and "S" is 12.
constexpr char16_t kDiLetters[] = u"0ABCDEFGHIJRS";

// Starts at 1 because "0" and an unknown character both end in the final return 0; a caller that
// must tell them apart has to test the letter itself.
int CodeOf(const char16_t* letters, int count, QChar letter) {
  for (int code = 1; code < count; ++code)
    if (letter.unicode() == letters[code]) return code;
  return 0;
}

}  // namespace

QString NoSensorText() { return Pick(kNone, 2); }

QChar AnLetter(int code) { return QChar(code >= 0 && code < kAnCodes ? kAnLetters[code] : u'0'); }
QChar DiLetter(int code) { return QChar(code >= 0 && code < kDiCodes ? kDiLetters[code] : u'0'); }
int AnCodeOf(QChar letter) { return CodeOf(kAnLetters, kAnCodes, letter); }
int DiCodeOf(QChar letter) { return CodeOf(kDiLetters, kDiCodes, letter); }

QString AnName(int code, int lang) { return code >= 0 && code < kAnCodes ? Pick(kAnNames[code], lang) : QString(); }

bool DiListB(int edition) { return edition == 5 || edition == 8 || edition == 9; }

QString DiName(int code, int lang, bool listB) {
  if (code < 0 || code >= kDiCodes) return {};
  return Pick(listB ? kDiNamesB[code] : kDiNamesA[code], lang);
}

QString ActionName(int code, int lang) { return code >= 0 && code < kActions ? Pick(kActionNames[code], lang) : QString(); }

int AnCodeOfName(const QString& name, int lang) {
  for (int code = 1; code < kAnCodes; ++code)
    if (AnName(code, lang) == name) return code;
  return 0;
}

int DiCodeOfName(const QString& name, int lang, bool listB) {
  for (int code = 1; code < kDiCodes; ++code)
    if (DiName(code, lang, listB) == name) return code;
  return 0;
}

// Starts at 0, unlike the sensor searches, since action 0 has a real name. A result of 0 therefore
// means either that name or no match.
int ActionCodeOf(const QString& name, int lang) {
  for (int code = 0; code < kActions; ++code)
    if (ActionName(code, lang) == name) return code;
  return 0;
}

}  // namespace devices
