#pragma once
#include <QString>

namespace archives {

// The text of the UI language (1 Ukrainian, 2 Russian, 3 English).
inline QString LangText(int lang, const char* ua, const char* ru, const char* en) {
  return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru);
}

}  // namespace archives
