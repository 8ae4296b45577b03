#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// Messages of the report run and the report window in the interface language.
QString FileCreateError(shell::AppContext& ctx, const QString& path);  // names the path
QString FileWriteError(shell::AppContext& ctx, const QString& path);
QString NoPrinterMessage(shell::AppContext& ctx);   // "Нет установленных принтеров !!!" and the PDF note
QString PdfWrittenMessage(shell::AppContext& ctx, const QString& path);
QString NoInfoMessage(shell::AppContext& ctx);      // nothing to report
// "Файл \"<path>\"уже существует, перезаписать?" and "Файл \"<path>\" ЗАПИСАН".
QString OverwriteQuestion(shell::AppContext& ctx, const QString& path);
QString FileRecordedMessage(shell::AppContext& ctx, const QString& path);

}  // namespace reports
