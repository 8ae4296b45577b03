#pragma once
#include <QString>
#include <optional>

namespace shell {
class AppContext;
}

namespace polling {

// The group configurator TfRadSil over RadSilRecord: mode 0 edits the console's selected
// group, mode 1 makes a new one.

// Opens the configurator in the mode.
void ShowRadSil(shell::AppContext& ctx, quint8 mode);
// Timer_Init: the selected group's name, windows and tasks (mode 0) or an empty group.
void RadSilInit(shell::AppContext& ctx);

// A time "H:mm" or "HH:mm" (blanks allowed, any non-digit as separator) as "HH" TimeSep "mm";
// nothing when it is no time of day.
std::optional<QString> NormTimeText(const shell::AppContext& ctx, const QString& text);
// "Добавить" of the windows: appends the edits' window when it starts at or after the last
// window's end and ends after it starts; else "Ошибка набора времени !!! " and the end.
bool AddTimeWindow(shell::AppContext& ctx);
// Deletes the selected window row through Group\curT.000 and numbers the rest again.
bool DelTimeWindow(shell::AppContext& ctx);
// The right mouse button on the grid: the same after "Удалить?" answered yes.
bool AskDelTimeWindow(shell::AppContext& ctx);
// The left mouse button on the grid: the edits take the selected window.
void TakeWindowRow(shell::AppContext& ctx);

// True when no other group item than `except` has the name, blanks removed on both sides;
// else "Группа - <name> уже есть!!!".
bool CheckGroupNameFree(shell::AppContext& ctx, const QString& name, int except = -1);
// Writes the group (new, or the selected one); a changed name is asked for and saves the
// group anew, the old one deleted after the new one is written. Gas or clock tasks that
// cannot run on some of the ticked devices are named first, and the group is kept only when
// the user says so (ConfirmGroupTasks).
bool SaveGroup(shell::AppContext& ctx, bool isNew);
// "Добавить" (new) and "Изменить": SaveGroup, then the schedule is rebuilt and the window closes.
void SaveGroupClick(shell::AppContext& ctx, bool isNew);
// "Удалить": deletes the selected group, rebuilds the schedule and closes the window.
bool DeleteSelGroup(shell::AppContext& ctx);
// FormClose: the console's group selection as it was when the window opened, else the last.
void RadSilClose(shell::AppContext& ctx);

}  // namespace polling
