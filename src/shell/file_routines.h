#pragma once
#include <QString>

namespace shell {

class AppContext;
struct State;

// Folder arguments are full paths (AppContext::Path); "\" or "/" separators, a trailing
// separator optional. Name masks match without regard to case, as on the program's
// original file system; hidden entries count.

// "" when the path ends with "/" or "\", else "\" (appended to the program's relative names).
QString PathDelimIfMissing(const QString& path);
// Delete every file of the folder matching the mask; true when at least one matched.
// A failed delete of a single file is ignored.
bool DelFilesDb(const QString& folder);   // "*.db"
bool DelFilesVal(const QString& folder);  // "*.val"
// "_qsq*.db" (temporary query tables): marks DbCleanFlags byte 2 when one is found.
bool DelFilesQsq(State& s, const QString& folder);
// "P*.lck" (lock files): marks DbCleanFlags byte 1 when one is found.
bool DelFilesLck(State& s, const QString& folder);
// Gives every entry of the folder owner read and write access; always true.
bool ResetFileAttrs(const QString& folder);
// Deletes the folder with everything in it. Sub-folders are descended into, symbolic links
// are removed themselves and never followed. The first entry that cannot be removed is
// reported ("Could NOT delete " + its path) and ends the routine with false.
bool DelFolderTree(AppContext& ctx, const QString& folder);
// Where the extension of a file name starts: at its last "." or at its first.
enum class ExtStart { LastDot, FirstDot };
// The path with the extension of its file name (from the last "." on, or from the first)
// replaced by `ext` (".jlr"); added when the name has none. A "." in a folder name stays.
// Empty for an empty path.
QString ChangeFileExt(const QString& path, const QString& ext, ExtStart start = ExtStart::LastDot);
// The path below DirProg of `stem` + `ext`, or of `stem` + "_2" + `ext`, "_3", ..., the first
// that names no file yet.
QString UniquePath(AppContext& ctx, const QString& stem, const QString& ext);

}  // namespace shell
