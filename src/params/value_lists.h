#pragma once
#include <QString>
#include <QStringList>

#include "shell/caption_tables.h"

namespace params {

// The value lists of the parameter dictionary: rows in the order of their codes, each in
// the three interface languages (Ukrainian, Russian, English).
namespace lists {
extern const shell::Lang3Table MassMode;
extern const shell::Lang3Table PulseWeightNew;
extern const shell::Lang3Table PulseWeightClassic;
extern const shell::Lang3Table PulseWeightJlr;
extern const shell::Lang3Table PulseWeight201;
extern const shell::Lang3Table Gas;
extern const shell::Lang3Table PipeDN;
extern const shell::Lang3Table MeterSize;
extern const shell::Lang3Table MeterSizeR;
extern const shell::Lang3Table SensorOff8;
extern const shell::Lang3Table SensorOff4;
extern const shell::Lang3Table ComprMethod4;
extern const shell::Lang3Table ComprMethod2;
extern const shell::Lang3Table MsgLang;
extern const shell::Lang3Table HeatUnit;
extern const shell::Lang3Table BaudClassic;
extern const shell::Lang3Table BaudNew;
extern const shell::Lang3Table InterfaceKind;
extern const shell::Lang3Table MeterNames;
extern const shell::Lang3Table ArcWrMode7;
// The 7-mode list without "turned off" and without 30 minutes.
extern const shell::Lang3Table ArcWrMode5;
}  // namespace lists

// All rows of a list in one language.
const QStringList& ListTexts(const shell::Lang3Table& list, int lang);

}  // namespace params
