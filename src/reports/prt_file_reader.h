#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// Loads a report file into the parameters window and shows its parameters; true when the
// file was read to its end. A damaged file is named in an error box and leaves the window
// reset (at access level 5 a file cut inside a record keeps what was loaded).
bool ReadPrtFile(shell::AppContext& ctx, const QString& path);

}  // namespace reports
