/*
 * Splits the option word into single bits and reads the model code, the sub-type and their texts
 * out of them. The two code functions add up weighted entries, so they rely on OptionBitsOf
 * storing nothing but 0 or 1.
 */
#include "ident_option.h"

namespace archives {
namespace {

// Ordered by bit from 0, while the numbers in the texts start at 1: bit 4 is shown as 5.
const char* const kBitNames[kOptionBits] = {
    "1  Sen_P  / P",  "2  Sen_D  / D",  "3  Det_K  / KTS",         "4  Sen_Y  / Y",
    "5  HiFrq  / ВЧ", "6  Rot_0  / 0-кор 1-ЖЛР", "7  Rot_1  / 2-ЖЛТ 3-ЖЛУ", "8  Rot_2  / 4-ПЛХ 5-ЖЛЗ",
    "9  URX_0  /",    "10 URX_1  /",    "11 URX_2  /",             "12 URX_3  /",
};

QString ByLang(int lang, const char* ua, const char* ru, const char* en) {
  return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru);
}

}  // namespace

std::array<quint8, kOptionBits> OptionBitsOf(quint16 word) {
  std::array<quint8, kOptionBits> bits{};
  for (int i = 0; i < kOptionBits; ++i) bits[static_cast<size_t>(i)] = (word >> i) & 1;
  return bits;
}

// Word 0x00C0 has bits 6 and 7 set, which gives 2 + 4 = 6.
int ModelCodeBits(const std::array<quint8, kOptionBits>& b) { return b[5] + 2 * b[6] + 4 * b[7]; }

// Shares bits 5..7 with the model code: word 0x0070 gives sub-type 1 + 2 + 4 = 7 and model code 1
// + 2 = 3.
int SubtypeCodeBits(const std::array<quint8, kOptionBits>& b) { return b[4] + 2 * b[5] + 4 * b[6] + 8 * b[7]; }

QString OptionBitName(int bit) {
  return bit >= 0 && bit < kOptionBits ? QString::fromUtf8(kBitNames[bit]) : QString();
}

QString ModelDebugText(int modelCode, int lang) {
  switch (modelCode) {
    case 0: return QStringLiteral("корректор");
    case 1: return QStringLiteral("ЖЛР");
    case 2: return QStringLiteral("ЖЛТ");
    case 3: return QStringLiteral("ЖЛУ");
    case 4: return ByLang(lang, "ПЛХ", "ПЛХ", "PLH");
    case 5: return QStringLiteral("ЖЛЗ");
    case 6: return QStringLiteral("ТАВО-ТСГ");
    case 7: return QStringLiteral("ПЛХ-W");
    default: return {};
  }
}

QString ModelNameStem(int modelCode, int lang) {
  switch (modelCode) {
    case 0: return QStringLiteral("ТАВО-");
    case 1: return QStringLiteral("ЖЛР-");
    case 2: return QStringLiteral("ЖЛТ-");
    case 3: return QStringLiteral("ЖЛУ-");
    case 6: return ByLang(lang, "ТАВО-ТСГ", "ТАВО-ТСГ", "TAVO-TSG");
    // Codes 4, 5 and 7 use their debug text as the whole name; a code outside 0..7 gives an empty
    // one.
    default: return ModelDebugText(modelCode, lang);
  }
}

}  // namespace archives
