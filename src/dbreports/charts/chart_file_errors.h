#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The failures of the chart settings files, shown as the program-wide handler shows an
// error that was not caught where it arose, in the interface language.
void ReportListIndexError(shell::AppContext& ctx, int index);
void ReportFileWriteError(shell::AppContext& ctx, const QString& path);
void ReportConversionError(shell::AppContext& ctx, const QString& text);

}  // namespace dbreports
