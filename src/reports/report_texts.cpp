/*
 * Composes the messages about report files, printers and missing data. Most are a LangText phrase
 * in the interface language followed by the path; showing them is left to the caller.
 */
#include "report_texts.h"

#include <QDir>

#include "params/lang_text.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"

namespace reports {
namespace {

// Turns Qt's forward slashes into the separators of the platform, so on Windows the user sees
// backslashes. It is for display only.
QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

QString FileWord(shell::AppContext& ctx) { return params::LangText(ctx, "Файл", "Файл", "File"); }

}  // namespace

QString FileCreateError(shell::AppContext& ctx, const QString& path) {
  return params::LangText(ctx, "Неможливо створити файл ", "Невозможно создать файл ", "Cannot create the file ") +
         Native(path);
}

QString FileWriteError(shell::AppContext& ctx, const QString& path) {
  return params::LangText(ctx, "Помилка запису файлу ", "Ошибка записи файла ", "Error writing the file ") +
         Native(path);
}

// The first sentence is fixed Russian text whatever the interface language; only the PDF note
// after it is translated.
QString NoPrinterMessage(shell::AppContext& ctx) {
  return QStringLiteral(u"Нет установленных принтеров !!!\n") +
         params::LangText(ctx, "Звіт буде записано у файл PDF.", "Отчет будет записан в файл PDF.",
                          "The report will be written to a PDF file.");
}

QString PdfWrittenMessage(shell::AppContext& ctx, const QString& path) {
  return params::LangText(ctx, "Звіт записано у файл ", "Отчет записан в файл ", "The report is written to the file ") +
         Native(path);
}

// Taken from the shared caption table by LangUI, so its wording is changed there and not here.
QString NoInfoMessage(shell::AppContext& ctx) { return shell::WaitArcCaps.Text(2, ctx.shell.LangUI); }

QString OverwriteQuestion(shell::AppContext& ctx, const QString& path) {
  return FileWord(ctx) + QStringLiteral(" \"") + Native(path) + QStringLiteral("\"") +
         params::LangText(ctx, "вже існує перезаписати?", "уже существует, перезаписать?", "already exists, overwrite?");
}

// The path stands in quotes, which keeps names with blanks readable.
QString FileRecordedMessage(shell::AppContext& ctx, const QString& path) {
  return FileWord(ctx) + QStringLiteral(" \"") + Native(path) + QStringLiteral("\" ") +
         params::LangText(ctx, "ЗАПИСАН", "ЗАПИСАН", "RECORDED");
}

}  // namespace reports
