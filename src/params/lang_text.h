#pragma once
#include <QString>

#include "shell/app_context.h"

namespace params {

// The text of the interface language (LangUI 1 Ukrainian, 3 English, else Russian).
inline QString LangText(shell::AppContext& ctx, const char* ua, const char* ru, const char* en) {
  const int lang = ctx.shell.LangUI;
  return QString::fromUtf8(lang == 1 ? ua : lang == 3 ? en : ru);
}

}  // namespace params
