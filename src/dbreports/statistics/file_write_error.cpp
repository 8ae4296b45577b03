/*
 * Shows an error message in the interface language with the path at its end, for the writers of
 * the small state files to call.
 */
#include "file_write_error.h"

#include "params/lang_text.h"
#include "shell/app_context.h"

namespace dbreports {

void ReportFileNotWritten(shell::AppContext& ctx, const QString& path) {
  ctx.ui().Message(params::LangText(ctx, "Помилка! при записі файлу ", "Ошибка! при записи файла ",
                                    "Error! The file was not written: ") + path,
                   shell::UiPort::Icon::Error);
}

}  // namespace dbreports
