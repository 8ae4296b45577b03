/*
 * Words the failures of the chart settings files in the interface language and passes them to the
 * program's database error handler, so that the chart code needs no error window of its own. The
 * public functions differ only in their text and all go through Report.
 */
#include "chart_file_errors.h"

#include "database/db_error.h"
#include "params/lang_text.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

void Report(shell::AppContext& ctx, const QString& message) {
  // The number is 0 for all of these failures, so only the message tells them apart.
  database::DBErrorHandler(ctx, database::DbError{0, message});
}

}  // namespace

void ReportListIndexError(shell::AppContext& ctx, int index) {
  // Each translation needs its own %1, because arg fills in whichever text was chosen.
  Report(ctx, params::LangText(ctx, "Індекс списку за межами (%1)", "Индекс списка вне диапазона (%1)",
                               "List index out of bounds (%1)")
                  .arg(index));
}

void ReportFileWriteError(shell::AppContext& ctx, const QString& path) {
  // The path is joined on directly, so each translation has to end with a colon and a blank.
  Report(ctx, params::LangText(ctx, "Помилка введення/виведення, файл не записано: ",
                               "Ошибка ввода/вывода, файл не записан: ",
                               "Input/output error, the file was not written: ") +
                  path);
}

void ReportConversionError(shell::AppContext& ctx, const QString& text) {
  Report(ctx, params::LangText(ctx, "'%1' - неприпустиме значення дати або часу",
                               "'%1' - недопустимое значение даты или времени",
                               "'%1' is not a valid date or time")
                  .arg(text));
}

}  // namespace dbreports
