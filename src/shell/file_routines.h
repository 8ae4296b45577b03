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
// The path with the extension of its file name (from the last "." on) replaced by `ext`
// (".jlr"); added when the name has none. Empty for an empty path.
QString ChangeFileExt(const QString& path, const QString& ext);

}  // namespace shell
