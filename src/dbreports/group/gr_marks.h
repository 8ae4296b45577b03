#pragma once
#include <QString>

namespace dbreports {

// The И/В marks of the group grids: bit 1 "И", bit 2 "В", shown as "-/-", "И/-", "-/В", "И/В".

// DashToZero: "--" becomes "0"; any other text stays.
QString DashToZero(const QString& text);
// MarkBits: bit 1 for "И" in character 1, bit 2 for "В" in character 3.
quint8 MarkBits(const QString& text);
// MarkText: the three-character mark of the bits.
QString MarkText(quint8 bits);

}  // namespace dbreports
