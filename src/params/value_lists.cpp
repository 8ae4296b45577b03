#include "value_lists.h"

namespace params {

QString Tri::In(int lang) const { return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru); }

QStringList ListTexts(const TriList& list, int lang) {
  QStringList out;
  for (const Tri& t : list) out << t.In(lang);
  return out;
}

QString ListText(const TriList& list, int code, int lang) {
  return code >= 0 && code < int(list.size()) ? list[code].In(lang) : QString();
}

namespace lists {

namespace {
// A list whose entries are the same in every language.
TriList Same(std::initializer_list<const char*> texts) {
  TriList out;
  for (const char* t : texts) out.push_back({t, t, t});
  return out;
}
}  // namespace

const TriList& MassMode() {
  static const TriList l = {{"по_об’єму(м.куб)", "по_объему(м.куб)", "by_volume (m.cube)"},
                            {"по_масі(кг)", "по_массе(кг)", "by_mass(kg)"}};
  return l;
}
const TriList& PulseWeightNew() {
  static const TriList l = Same({"1000", "100", "10", "1", "0.1"});
  return l;
}
const TriList& PulseWeightClassic() {
  static const TriList l = Same({"1", "10", "100", "0.1", "0.01"});
  return l;
}
const TriList& PulseWeightJlr() {
  static const TriList l = Same({"1", "10", "100", "1000", "10000"});
  return l;
}
const TriList& PulseWeight201() {
  static const TriList l = Same({"1", "10", "100"});
  return l;
}
const TriList& Gas() {
  static const TriList l = {{"природний", "природный", "natural"},  {"аргон", "аргон", "argon"},
                            {"вуглекислий", "углекислый", "carbonic"}, {"кисень", "кислород", "oxygen"},
                            {"азот", "азот", "nitrogen"},             {"повiтря сухе", "воздух сухой", "dry air"}};
  return l;
}
const TriList& PipeDN() {
  static const TriList l = Same({"50", "80", "100", "120", "150", "200", "300"});
  return l;
}
const TriList& MeterSize() {
  static const TriList l = Same({"G16-40", "G25-40", "G40-40", "G65-80", "G100-80", "G160-80", "G250-80",
                                 "G100-100", "G160-100", "G250-100", "G400-150", "G650-150"});
  return l;
}
const TriList& MeterSizeR() {
  static const TriList l =
      Same({"G16-40-А", "G25-40-А", "G25-50-Б", "G40-40-А", "G40-50-Б", "G65-80-А", "G65-80-Б",
            "G100-80-А", "G100-80-Б", "G100-100-А", "G100-100-Б", "G160-80-А", "G160-100-А", "G160-100-Б",
            "G250-80-А", "G250-100-А", "G250-100-Б", "G400-150-А", "G650-150-А"});
  return l;
}
const TriList& SensorOff8() {
  static const TriList l = {{"Всi_Вкл.", "Все_Вкл.", "All_On"},          {"Вимк. P", "Выкл. P", "Off P"},
                            {"Вимк. T", "Выкл. T", "Off T"},             {"Вимк. T+P", "Выкл. T+P", "Off T+P"},
                            {"Вимк. Q", "Выкл. Q", "Off Q"},             {"Вимк. Q+P", "Выкл. Q+P", "Off Q+P"},
                            {"Вимк. Q+T", "Выкл. Q+T", "Off Q+T"},       {"Вимк. Q+T+P", "Выкл. Q+T+P", "Off Q+T+P"}};
  return l;
}
const TriList& SensorOff4() {
  static const TriList l = {{"Все_Увімк.", "Все_Вкл.", "All_On"},
                            {"Вимк. T", "Выкл. T", "Off T"},
                            {"Вимк. Q", "Выкл. Q", "Off Q"},
                            {"Вимк. Q+T", "Выкл. Q+T", "Off Q+T"}};
  return l;
}
const TriList& ComprMethod4() {
  static const TriList l = {{"РД50-213", "РД50-213", "RD50-213"},
                            {"NX-19мод.", "NX-19мод.", "NX-19 mod."},
                            {"GERG-91мод.", "GERG-91мод.", "GERG-91mod."},
                            {"Фiксов.Kстис", "Фиксир. Kсжим", "Fixer Kcompr."}};
  return l;
}
const TriList& ComprMethod2() {
  static const TriList l = {{"NX-19мод.", "NX-19мод.", "NX-19 mod."},
                            {"Фiксов.Kстис", "Фиксир. Kсжим", "Fixer Kcompr."}};
  return l;
}
const TriList& MsgLang() {
  static const TriList l = {{"росiйська", "русский", "russian"}, {"українська", "украинский", "ukrainian"}};
  return l;
}
const TriList& HeatUnit() {
  static const TriList l = {{"Гкал", "Гкал", "Gcal"}, {"ГДж", "ГДж", "GJ"}};
  return l;
}
const TriList& ArcWrMode7() {
  static const TriList l = {{"вимкнено", "выключено", "turned off"},
                            {"зап._по_змін.", "зап._по_измен.", "write_by_change"},
                            {"інтерв.зап.1хв.", "интерв.зап.1мин.", "interv.write_1min."},
                            {"інтерв.зап.2хв.", "интерв.зап.2мин.", "interv.write_2min."},
                            {"інтерв.зап.5хв.", "интерв.зап.5мин.", "interv.write_5min."},
                            {"інтерв.зап.10хв.", "интер.зап.10мин.", "interv.write_10min."},
                            {"інтерв.зап.30хв.", "интер.зап.30мин.", "interv.write_30min."}};
  return l;
}
const TriList& ArcWrMode5() {
  static const TriList l(ArcWrMode7().begin() + 1, ArcWrMode7().end() - 1);
  return l;
}
const TriList& BaudClassic() {
  static const TriList l = Same({"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"});
  return l;
}
const TriList& BaudNew() {
  static const TriList l = Same({"9600", "19200", "38400", "57600", "115200", "230000", "460000", "921000"});
  return l;
}
const TriList& OnOff() {
  static const TriList l = {{"ВКЛ.", "ВКЛ.", "ON"}, {"ВИМК.", "ВЫКЛ.", "OFF"}};
  return l;
}
const TriList& InterfaceKind() {
  static const TriList l = Same({"НЕ_ОПРЕДЕЛЕН", "КОМПЬЮТЕР", "ИНФРАКРАСНЫЙ", "ТЕРМИНАЛ-GSM"});
  return l;
}
const TriList& PulseInputJlr() {
  static const TriList l = {{"ВІДКЛ", "ОТКЛ", "OFF"},
                            {"ДАТЧИК", "ДАТЧИК", "SENSOR"},
                            {"10імп/м.куб.роб", "10имп/м.куб.раб", "10imp/m.cub.work"},
                            {"1імп/м.куб.роб", "1имп/м.куб.раб", "1imp/m.cub.work"},
                            {"10імп/м.куб.стд", "10имп/м.куб.стд", "10imp/m.cub.st."},
                            {"1імп/м.куб.стд", "1имп/м.куб.стд", "1imp/m.cub."}};
  return l;
}
const TriList& PulseOut() {
  static const TriList l = {{"ГЕРКОН", "ГЕРКОН", "magnetic switch"},
                            {"ОПТРОН", "ОПТРОН", "optocoupler"},
                            {"ОПТР.ВЧ", "ОПТР.ВЧ", "OPT.HF"}};
  return l;
}
const TriList& OptoReed() {
  static const TriList l = {{"ОПТРОН", "ОПТРОН", "optocoupler"}, {"ГЕРКОН", "ГЕРКОН", "magnetic switch"}};
  return l;
}
const TriList& MeterNames() {
  static const TriList l = Same({"ЛГ-К-50-Ех", "ЛГ-К-80-Еx", "ЛГ-К-100-Ех", "ЛГ-К-150-Ех", "ЛГ-К-200-Ех",
                                 "РГ-К-40-Ех", "РГ-К-65-Ех", "РГ-К-100-Ех", "РГ-К-160-Ех", "РГ-К-250-Ех",
                                 "РГ-К-400-Ех", "РГ-К-650-Ех", "РГ-К-1000-Ех", "G10", "G16", "G25", "G40",
                                 "G65"});
  return l;
}

}  // namespace lists
}  // namespace params
