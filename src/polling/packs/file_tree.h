#pragma once
#include <QString>
#include <QStringList>

namespace polling {

// Full paths ("/" separators) of the files below the folder matching the name mask (case
// ignored; "*.*" takes every file), hidden files included, symbolic links left out: the
// folder's own files first, then each subfolder's tree, depth first. Names are in a fixed
// order (case ignored, then as spelled) so that a folder always lists the same way.
QStringList ListFilesTree(const QString& folder, const QString& mask = QStringLiteral("*.*"));
// Appends the names of the folder's subfolders (no links) to the list, in the same order.
void ListSubfolders(const QString& folder, QStringList& names);
// Creates the folder and every missing parent; the process's current folder is untouched.
bool ForceFolderPath(const QString& path);
// The existing path of base + relative ("/" or "\" between names), each name matched
// without regard to case as on the systems the files come from (the exact spelling first,
// else the first in the folder's fixed order); names not found keep their given spelling.
// *exists (when given): whether a file or folder is there at the path, as QFileInfo::exists says.
QString MatchFileNoCase(const QString& base, const QString& relative, bool* exists = nullptr);
// Renames the file over the target, replacing a file of that name in one step.
bool RenameOver(const QString& from, const QString& to);
// Writes the file's data through to the disk; false when it cannot be opened or synced.
bool SyncFileToDisk(const QString& path);

}  // namespace polling
