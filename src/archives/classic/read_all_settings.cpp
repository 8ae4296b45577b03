/*
 * Saves the settings and tells the person the result in the interface language, adding the file's
 * path when the write fails.
 */
#include "read_all_settings.h"

#include "archives/common/lang_text.h"
#include "shell/app_context.h"
#include "shell/settings_file.h"

namespace archives {

void SaveReadAllSettings(shell::AppContext& ctx) {
  const int lang = ctx.shell.LangUI;
  // The success message depends on the write's result, so it can't appear after a failed one.
  if (shell::WriteSettings(ctx, false))
    ctx.ui().Message(LangText(lang, "ЗАПИС НОРМА", "ЗАПИСЬ НОРМА", "RECORDING NORM"));
  else  // never "norm" for a file that was not written
    ctx.ui().Message(LangText(lang, "Помилка запису файлу ", "Ошибка записи файла ", "File write error ") +
                         ctx.Path(QStringLiteral("Work\\FileInRS.000")),
                     shell::UiPort::Icon::Error);
}

}  // namespace archives
