#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;

// The data folders below DirProg that the program writes into.
const QStringList& DataFolders();

// Creates the missing data folders; false when one could not be made.
bool EnsureDataFolders(const AppContext& ctx);

// Copies every file below sourceRoot (the shipped defaults, ":/defaults" in the program) to
// the same relative place below DirProg, creating folders; an existing file is never
// overwritten. Answers the relative names installed.
QStringList InstallDefaultFiles(const AppContext& ctx, const QString& sourceRoot);

}  // namespace shell
