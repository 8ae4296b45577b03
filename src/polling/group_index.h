#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {
class AppContext;
}

namespace polling {

// The group being handled: its file name in Group\ and its display name.
struct GroupState {
  QString GrFileEdit;  // kept whole: a cut name would name another file
  QString GrNameEdit;  // at most 32 characters
  QString CurGroup;    // file of the group the group lists, packs and reports work on
};

// The group index Group\name_G.000: one line per group, "mark/file/name". Its lines whose
// file field is a plain file name are the console's group list, item N the N-th such line;
// other lines (an index from elsewhere naming a path) are kept as they stand but never used.

// Field n of a "/"-separated line, from 1; empty when the line has fewer fields.
QString SlashField(const QString& line, int n);
// A name that stays inside Group\: not empty, no "\", "/", ":" or "..".
bool PlainFileName(QStringView name);
// Deletes the file when it is there; a failure is shown with the system's error code.
bool RemoveFileOrShow(shell::AppContext& ctx, const QString& path);
// The lines of a group file or of the index; a file that is there but cannot be read is
// named in an error box ("Ошибка! при чтении файла ..."), a missing one is not.
std::optional<QStringList> ReadGroupLines(shell::AppContext& ctx, const QString& path);
// The same file's text decoded whole, for a reader that looks at its lines through views.
std::optional<QString> ReadGroupText(shell::AppContext& ctx, const QString& path);
QString GroupIndexPath(const shell::AppContext& ctx);
QString GroupFilePath(const shell::AppContext& ctx, const QString& file);

// Fills the console's group list from the index (the list stays when there is none); a line
// naming no plain file is logged in red and left out.
void LoadGrList(shell::AppContext& ctx);
// The item's first 20 characters without the blanks around them.
QString GrNameOfItem(shell::AppContext& ctx, int item);
// The item from character 21, every blank removed: "/" + each window + "/".
QString GrWindowsOfItem(shell::AppContext& ctx, int item);
// The file and display name of group `group` of the index; nothing when there is none.
struct GroupEntry {
  QString file, name;
};
std::optional<GroupEntry> GroupIndexEntry(shell::AppContext& ctx, int group);
// GrFileEdit and GrNameEdit from the index line of the console's selected group.
void SelectGroupIndex(shell::AppContext& ctx);

// "1"/"0" + "/" + GrFileEdit + "/" + name.
QString MakeIndexLine(shell::AppContext& ctx, bool mark, const QString& name);
// Index rewrites, each whole or not at all; a failure is shown and leaves the index as it was.
// The marks from the ticks of the console's group list.
bool WrGroupChecks(shell::AppContext& ctx);
// A new group's line (mark 0, GrFileEdit, name) appended; without an index, the index of
// that one line.
bool WriteGroupIndex(shell::AppContext& ctx, bool isNew, const QString& name);
// The index without the group's line; then its group file is deleted.
bool DeleteGroup(shell::AppContext& ctx, int group);

}  // namespace polling
