#pragma once
#include <QChar>
#include <QString>

namespace devices {

// The letter tables of the telemetry sensors. An analog sensor is one of 27 codes 0..26
// (letters "0", "A".."Z"), a discrete sensor one of 13 codes 0..12 (letters "0", "A".."J",
// "R", "S"; R and S are the valve); an alarm action is a code 0..3 written as a digit.
// Names are in the language `lang` (1 Ukrainian, 2 Russian, 3 English).

constexpr int kAnCodes = 27;
constexpr int kDiCodes = 13;
constexpr int kActions = 4;

// The name of an empty row and of code 0: -"-.
QString NoSensorText();

QChar AnLetter(int code);  // "0" outside 0..26
QChar DiLetter(int code);  // "0" outside 0..12
// Letter to code: 1..26 (1..12) for a letter of the table, 0 for "0" and anything else.
int AnCodeOf(QChar letter);
int DiCodeOf(QChar letter);

QString AnName(int code, int lang);
// List B serves editions 5, 8 and 9, list A the others.
bool DiListB(int edition);
QString DiName(int code, int lang, bool listB);
QString ActionName(int code, int lang);

// The first code 1..26 (1..12 of the list) whose name is `name`; 0 when none.
int AnCodeOfName(const QString& name, int lang);
int DiCodeOfName(const QString& name, int lang, bool listB);
// The action code of the name; 0 when none.
int ActionCodeOf(const QString& name, int lang);

}  // namespace devices
