/*
 * Builds the messages of chart printing in Ukrainian, Russian or English, putting a path after the
 * text with the platform's own separators.
 */
#include "chart_output_texts.h"

#include <QDir>

#include "params/lang_text.h"

namespace dbreports {

QString ChartNoPrinterMessage(shell::AppContext& ctx) {
  return params::LangText(ctx, "Немає встановлених принтерів!\nГрафік буде записано у файл PDF.",
                          "Нет установленных принтеров!\nГрафик будет записан в файл PDF.",
                          "No printer is installed!\nThe chart will be written to a PDF file.");
}

QString ChartPdfWrittenMessage(shell::AppContext& ctx, const QString& path) {
  return params::LangText(ctx, "Графік записано у файл ", "График записан в файл ", "The chart is written to the file ") +
         QDir::toNativeSeparators(path);
}

QString ChartPrintFailedMessage(shell::AppContext& ctx, const QString& target) {
  // The target can be a printer name as well as a PDF path; on Windows a forward slash in either
  // is shown as a backslash.
  return params::LangText(ctx, "Помилка друку графіка: ", "Ошибка печати графика: ", "The chart could not be printed: ") +
         QDir::toNativeSeparators(target);
}

}  // namespace dbreports
