#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// Tells, in the interface language, that the state file at the path was not written.
void ReportFileNotWritten(shell::AppContext& ctx, const QString& path);

}  // namespace dbreports
