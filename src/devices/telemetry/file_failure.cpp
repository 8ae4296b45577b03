/*
 * Writes lines to a file and, if that fails, shows an error box with the path, so callers only
 * need to pass the result on.
 */
#include "file_failure.h"

#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/text_lines.h"

namespace devices {

bool WriteOrSay(shell::AppContext& ctx, const QString& path, const QStringList& lines) {
  if (shell::WriteTextLines(path, lines)) return true;
  ctx.ui().Message(params::LangText(ctx, "Помилка запису файлу ", "Ошибка записи файла ", "File write error ") + path,
                   shell::UiPort::Icon::Error);
  return false;
}

}  // namespace devices
