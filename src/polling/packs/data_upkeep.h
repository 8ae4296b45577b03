#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace polling {

// The 21 data folders of the upkeep services, relative, in the order of the attribute reset.
QStringList UpkeepFolders(shell::AppContext& ctx);

// Rebuild\dir.000: the 13 folders of the database for the rebuild tool.
bool WrRebuildDirList(shell::AppContext& ctx);
// Owner read and write access for every entry of the data folders.
void ResetDataFileAttrs(shell::AppContext& ctx);
// The tables are SQLite files, which leave no lock files of the former engine; a "-journal"
// beside a table is a hot journal that recovery needs. So nothing is deleted.
void DelParadoxLocks(shell::AppContext& ctx);
// The three above, in the database start-up's order.
void PrepareDbFolders(shell::AppContext& ctx);

// Starts Rebuild\Wum_KF.exe without waiting; true when it was started.
bool StartRebuildExe(shell::AppContext& ctx);
// A running process whose program (its /proc executable, else the first word of its command
// line, "\" or "/" separated) is `name`, case ignored: the whole path, or with fullPath off
// only its file name.
bool IsExeRunning(const QString& name, bool fullPath);

}  // namespace polling
