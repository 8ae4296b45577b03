/*
 * Loads and stores the interface language as a short code in a text file, translating it to a
 * number by its position in LangCodes.
 */
#include "language.h"

#include "app_context.h"
#include "caption_tables.h"
#include "settings_record.h"
#include "text_lines.h"

namespace shell {
namespace {
const QString kLanguageFile = QStringLiteral("Work\\Type_Leng.000");
}

quint8 LangFromText(const QString& text) {
  for (int i = 0; i < LangCodes.Size(); ++i)
    if (text == LangCodes.Text(i)) return quint8(i + 1);
  return 1;
}

void ReadLanguage(AppContext& ctx) {
  const auto text = ReadText(ctx.Path(kLanguageFile));
  // Without a text LangUI keeps its value, whereas a last line matching no code sets it to 1.
  if (!text) return;
  const QList<QStringView> lines = TextLines(*text);
  if (!lines.isEmpty()) ctx.shell.LangUI = LangFromText(lines.last().toString());  // the last line decides
}

void WriteLanguage(AppContext& ctx) {
  WriteTextLines(ctx.Path(kLanguageFile), {ctx.Part<SettingsRecord>().Text(SettingsRecord::CB_LANGUAGE)});
}

}  // namespace shell
