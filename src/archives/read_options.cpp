/*
 * Writes the settings through shell::WriteSettings and turns its result into one of two message
 * boxes.
 */
#include "read_options.h"

#include "shell/app_context.h"
#include "shell/caption_tables.h"
#include "shell/settings_file.h"

namespace archives {
namespace {

// Three languages to a row; row 0 is the success text and row 1 the failure text, and
// SaveInReadCor picks them by these numbers.
constexpr std::u16string_view kSavedTexts[] = {
    u"ЗАПИС НОРМА", u"ЗАПИСЬ НОРМА", u"RECORDING NORM",
    u"Помилка запису файлу налаштувань", u"Ошибка записи файла установок", u"Settings file write error",
};
const shell::Lang3Table kSaved{kSavedTexts};

}  // namespace

bool SaveInReadCor(shell::AppContext& ctx) {
  const bool written = shell::WriteSettings(ctx, false);
  if (written)
    ctx.ui().Message(kSaved.Text(0, ctx.shell.LangUI), shell::UiPort::Icon::Info);
  else
    ctx.ui().Message(kSaved.Text(1, ctx.shell.LangUI), shell::UiPort::Icon::Error);
  return written;
}

}  // namespace archives
