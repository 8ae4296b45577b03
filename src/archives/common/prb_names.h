#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

// The page-file or last-poll-file path with the digit run at the end of its stem
// left-padded with "0" to 6 digits. True when that changes the name (a run of 6 or more
// digits is kept as it is).
bool NormPrbName(const QString& path, QString& normalised);

// Renames every "*.prb" file of DirProg + folder whose name NormPrbName changes; a failed
// rename leaves the file as it is. True when at least one .prb file was found.
bool RenamePrbFiles(const shell::AppContext& ctx, const QString& folder);

}  // namespace archives
