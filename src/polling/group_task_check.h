#pragma once
#include <QStringList>

namespace shell {
class AppContext;
}

namespace polling {

// The devices ticked in the console's list on which the group configurator's ticked tasks
// "Контроль запись параметров газа" and "Контроль, коррекция текущего времени" cannot
// succeed, one line each: the device and the reason its poll would end with (no password in
// its link settings; for the gas task no gas name, or none stored under it). Empty when
// neither task is ticked.
QStringList UnfitGroupTasks(shell::AppContext& ctx);
// The configurator's save: true when every ticked task can run, or when the user keeps the
// group after the warning that names the devices.
bool ConfirmGroupTasks(shell::AppContext& ctx);

}  // namespace polling
