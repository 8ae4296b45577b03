/*
 * Turns sensor type numbers and alarm channel numbers into caption texts. The name lookups index
 * constant tables of three languages. DiscrSensCaption first walks the analog types kept in
 * CorReportState, then for channels from 19 on the discrete ones, and joins what the owning sensor
 * reports with its name in quotes. Nothing is stored between calls, so a caption follows the
 * state's type lists and the interface language at that moment.
 */
#include "sensor_captions.h"

#include <iterator>

#include "cor_report_state.h"
#include "shell/app_context.h"
#include "shell/number_text.h"

namespace reports {
namespace {

struct Names {
  const char16_t* ua;
  const char16_t* ru;
  const char16_t* en;
};

// Language 1 is ua and 3 is en; every other number falls back to ru.
QString Pick(const Names& n, int lang) {
  return QString::fromUtf16(lang == 1 ? n.ua : lang == 3 ? n.en : n.ru);
}

// Indexed by type - 1, so the order of the rows is the type numbering: type 13 is Q1, type 23 is
// Iwrk.
constexpr Names kAnalog[] = {
    {u"Pабс1", u"Pабс1", u"Pabs1"},        {u"Pабс2", u"Pабс2", u"Pabs2"},
    {u"Pабс3", u"Pабс3", u"Pabs3"},        {u"Pнад1", u"Pизб1", u"Pexc1"},
    {u"Pнад2", u"Pизб2", u"Pexc2"},        {u"Pнад3", u"Pизб3", u"Pexc3"},
    {u"Pдиф1", u"Pдиф1", u"Pdif1"},        {u"Pдиф2", u"Pдиф2", u"Pdif2"},
    {u"Pдиф3", u"Pдиф3", u"Pdif3"},        {u"T1", u"T1", u"T1"},
    {u"T2", u"T2", u"T2"},                 {u"T3", u"T3", u"T3"},
    {u"Q1-витрата", u"Q1-расход", u"Q1-flow"}, {u"Q2-витрата", u"Q2-расход", u"Q2-flow"},
    {u"*", u"*", u"*"},                    {u"*", u"*", u"*"},
    {u"*", u"*", u"*"},                    {u"*", u"*", u"*"},
    {u"*", u"*", u"*"},                    {u"Tконтр.", u"Tконтр.", u"Tcontr."},
    {u"Uконтр.", u"Uконтр.", u"Ucontr."},  {u"Uext", u"Uext", u"Uext"},
    {u"Iwrk", u"Iwrk", u"Iwrk"},
};

// Types 1 to 6 in pairs; the odd type of a pair is state "0", the even one "1".
constexpr Names kDiscretePairs[] = {
    {u"затоплення", u"затопления ", u"flooding"},
    {u"відкриття", u"вскрытия ", u"showdown"},
    {u"магнітний вплив", u"магнитное воздействие", u"magnetic influence"},
};
constexpr Names kDiscreteValves[] = {
    {u"Аварія крана", u"Авария крана", u"Crane accident"},
    {u"Кран закритий", u"Кран закрыт", u"Faucet closed"},
};

QString NoSensorText() { return QStringLiteral("тип датчика не определен"); }

QString Quoted(const QString& s) { return QStringLiteral("\"") + s + QStringLiteral("\""); }

// What an analog sensor of the type reports on its odd and on its even channel.
QString AnalogText(int type, bool even) {
  // Types 15 to 19 match no branch and give an empty text, on which DiscrSensCaption drops the
  // name as well.
  if ((type >= 1 && type <= 12) || type == 20 || type == 21)
    return even ? QStringLiteral("Знач.вышло за  порог") : QStringLiteral("Отказ аналог.  датчика");
  if (type == 13 || type == 14)
    return even ? QStringLiteral("Q > верхнего   порога") : QStringLiteral("Q < нижнего    порога");
  if (type == 22)
    return even ? QStringLiteral("Uакк.под нагр.ниже порога") : QStringLiteral("Uакк.без нагр.ниже порога");
  if (type == 23) return even ? QStringLiteral("Ток превысил порог знач.") : QStringLiteral("Отс.ток при вкл.крана");
  return {};
}

}  // namespace

QString AnaSensTypeName(int type, int lang) {
  // Type 0 marks an absent sensor and would index before the table.
  if (type < 1 || type > int(std::size(kAnalog))) return {};
  return Pick(kAnalog[type - 1], lang);
}

QString DiscrSensTypeName(int type, int lang) {
  // Types 3 and 4 share pair (3 - 1) / 2 = (4 - 1) / 2 = 1; type 4 is even and gets "1".
  if (type >= 1 && type <= 6)
    return Pick(kDiscretePairs[(type - 1) / 2], lang) + QStringLiteral(" ") +
           Quoted(QString::number(shell::IsEven(type) ? 1 : 0));
  if (type >= 7 && type <= 10) return QStringLiteral("*");
  if (type == 11 || type == 12) return Pick(kDiscreteValves[type - 11], lang);
  return {};
}

QString DiscrSensCaption(shell::AppContext& ctx, int channel) {
  const auto& s = ctx.Part<CorReportState>();
  const int lang = ctx.shell.LangUI;
  const int pair = (channel - 1) / 2;  // channels 1 and 2 make pair 0
  QString text, name;
  bool owned = false;
  int taken = 0;
  // Needed because integer division truncates toward zero: channel 0 would give pair 0 and pass
  // for channel 1.
  if (channel < 1) return NoSensorText();
  for (quint8 type : s.AnaSensTypes) {
    // Absent sensors take no channel numbers. With types 0, 4, 10, channel 3 is pair 1 and belongs
    // to type 10.
    if (type == 0) continue;
    if (taken++ != pair) continue;
    text = AnalogText(type, shell::IsEven(channel));
    name = text.isEmpty() ? QString() : AnaSensTypeName(type, lang);
    owned = true;
    break;
  }
  // Analog sensors go first: a tenth present one would own channels 19 and 20 before the discrete
  // list is looked at.
  if (!owned && channel >= 19) {
    const int discretePair = (channel - 19) / 2;
    taken = 0;
    for (quint8 type : s.DiscrSensTypes) {
      if (type == 0) continue;
      if (taken++ != discretePair) continue;
      text = QStringLiteral("Дискр.  датчик");
      name = DiscrSensTypeName(type, lang);
      owned = true;
      break;
    }
  }
  if (!owned) return NoSensorText();
  return text + QStringLiteral(" ") + Quoted(name);
}

}  // namespace reports
