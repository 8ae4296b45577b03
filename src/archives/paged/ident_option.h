#pragma once
#include <QString>
#include <array>

#include "paged_state.h"

namespace archives {

// Option word wPgV0 -> OptionBits[i] = bit i, i = 0..11.
std::array<quint8, kOptionBits> OptionBitsOf(quint16 word);
// Model code 0..7 = bit 5 + 2 * bit 6 + 4 * bit 7.
int ModelCodeBits(const std::array<quint8, kOptionBits>& bits);
// Sub-type 0..15 = bit 4 + 2 * bit 5 + 4 * bit 6 + 8 * bit 7.
int SubtypeCodeBits(const std::array<quint8, kOptionBits>& bits);
// The logged name text of option bit 0..11.
QString OptionBitName(int bit);
// The debug text of a model code (lang 1 UA, 2 RU, 3 EN for the PLH caption).
QString ModelDebugText(int modelCode, int lang);
// The model-name stem of a model code.
QString ModelNameStem(int modelCode, int lang);

}  // namespace archives
