#pragma once
#include <QString>

namespace shell {
class AppContext;

// "UA" 1, "RU" 2, "EN" 3, exactly (case kept, no trimming); any other text 1.
quint8 LangFromText(const QString& text);
// LangUI from Work\Type_Leng.000 when it exists: every line sets it, so the last decides.
void ReadLanguage(AppContext& ctx);
// Work\Type_Leng.000 := the text of the settings window's CB_LANGUAGE as the only line.
void WriteLanguage(AppContext& ctx);

}  // namespace shell
