#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace params {

// One entry of a value list in the three interface languages.
struct Tri {
  const char* ua;
  const char* ru;
  const char* en;
  // The text of language 1 (Ukrainian), 2 (Russian) or 3 (English); other values give Russian.
  QString In(int lang) const;
};

using TriList = std::vector<Tri>;

// The value lists of the parameter dictionary, entries in the order of their codes.
namespace lists {
const TriList& MassMode();
const TriList& PulseWeightNew();
const TriList& PulseWeightClassic();
const TriList& PulseWeightJlr();
const TriList& PulseWeight201();
const TriList& Gas();
const TriList& PipeDN();
const TriList& MeterSize();
const TriList& MeterSizeR();
const TriList& SensorOff8();
const TriList& SensorOff4();
const TriList& ComprMethod4();
const TriList& ComprMethod2();
const TriList& MsgLang();
const TriList& HeatUnit();
const TriList& ArcWrMode7();
const TriList& ArcWrMode5();
const TriList& BaudClassic();
const TriList& BaudNew();
const TriList& OnOff();  // code 1 on, code 0 off: entry 0 is "on"
const TriList& InterfaceKind();
const TriList& PulseInputJlr();
const TriList& PulseOut();
const TriList& OptoReed();  // entry 0 optocoupler, entry 1 reed switch
const TriList& MeterNames();
}  // namespace lists

// All texts of a list in one language.
QStringList ListTexts(const TriList& list, int lang);
// Entry `code` of a list, or the empty text outside it.
QString ListText(const TriList& list, int code, int lang);

}  // namespace params
