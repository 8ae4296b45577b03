#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace dbreports {

// ShowSelectBD: the group selection window for a group chart (mode 0) or a group report (1).
// The mode goes to FormModes::ModeSelectBD; a period that does not hold ("Ошибка выбранного
// периода!!!") or no group named ("Не выбрана группа!!!") is refused with an error message and
// the report file, when open, closed; otherwise "TfSelectBD" opens.
void ShowSelectBD(shell::AppContext& ctx, quint8 mode);

// Fills the group selection slot of the report dispatcher.
void RegisterGroupSelect(shell::AppContext& ctx);

}  // namespace dbreports
