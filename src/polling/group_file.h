#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// The group file Group\<GrFileEdit>: lines told apart by their first two characters,
// "0*" the name, "1*" start-end-period of each poll window, "2*" the task flags, "3*" plus
// "1*" or "0*" plus a device item, one per device of the console's list when it was saved.

// The text of the group file, read once for the loaders below that take it; empty without
// one (a file that is there but cannot be read is shown). Each loader without the text reads
// the file itself.
QString ReadGroupFile(shell::AppContext& ctx);
// "/" + each window's text without blanks + "/"; "/" without the file.
QString GrWindowsOfFile(shell::AppContext& ctx);
QString GrWindowsOfFile(QStringView text);
// Ticks the console's device items of the group; unticks none. A "3*" line is matched with
// the item at a pointer by 18 characters; a line that does not match is skipped.
void LoadGroupDevices(shell::AppContext& ctx);
void LoadGroupDevices(shell::AppContext& ctx, QStringView text);
// GroupTaskFlags from the "2*" line; with `show`, also the configurator's task ticks and one
// window-grid row per "1*" line.
void LoadGroupTasks(shell::AppContext& ctx, bool show);
void LoadGroupTasks(shell::AppContext& ctx, QStringView text, bool show);
bool GroupHasTasks(shell::AppContext& ctx);
// Writes the group file of the configurator's group: a new group first gets the file name
// StampYYMMDDhhmmss. False, shown, when it cannot be written.
bool WriteGroupFile(shell::AppContext& ctx, bool isNew, const QString& name);

}  // namespace polling
