#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The messages of chart printing, in the interface language.
QString ChartNoPrinterMessage(shell::AppContext& ctx);
QString ChartPdfWrittenMessage(shell::AppContext& ctx, const QString& path);
QString ChartPrintFailedMessage(shell::AppContext& ctx, const QString& target);

}  // namespace dbreports
