#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The group alarm table in the slots of the mask window (its period check) and of the
// progress window's tAlarmGr (its header and rows).
void RegisterGroupAlarm(shell::AppContext& ctx);

}  // namespace dbreports
