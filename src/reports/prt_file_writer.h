#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// Writes the corrector of the parameters window as a report file at `path`: the header
// fields, the battery voltage, the archive grids, the parameters and the coefficient tables.
// The file is replaced only when every record was written; false otherwise.
bool WritePrtFile(shell::AppContext& ctx, const QString& path);

}  // namespace reports
