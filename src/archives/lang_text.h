#pragma once
#include <QString>

namespace archives {

// The text of the UI language (1 Ukrainian, 2 Russian, 3 English; others Russian).
inline QString ByLang(int lang, const char16_t* ua, const char16_t* ru, const char16_t* en) {
  return QString::fromUtf16(lang == 1 ? ua : lang == 3 ? en : ru);
}

}  // namespace archives
