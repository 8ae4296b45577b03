#pragma once
#include <QString>
#include <functional>

#include "app_context.h"

namespace shell {

// The language, settings, caption and environment routines the start-up and the shell's
// windows call; bound to their owners in one place (main()).
struct StartupCalls {
  std::function<void()> ChooseEdition;                     // the edition from the executable's name
  std::function<void()> ReadLanguage;
  std::function<void()> ReadPortCount;
  std::function<void()> CheckEnvironment;
  std::function<void()> WriteSettings;                     // from the settings record, closeAfter false
  std::function<bool(quint8)> IsDbEdition;
  std::function<QString(const QString&, int)> Caption;     // table name, row; in the current language
};

inline void ReadLanguageNow(AppContext& ctx) {
  if (auto& f = ctx.Part<StartupCalls>().ReadLanguage) f();
}

// The caption of the row in the current language, or the fallback when no table answers.
inline QString CaptionOr(AppContext& ctx, const QString& table, int row, const QString& fallback) {
  auto& f = ctx.Part<StartupCalls>().Caption;
  const QString text = f ? f(table, row) : QString();
  return text.isEmpty() ? fallback : text;
}

}  // namespace shell
