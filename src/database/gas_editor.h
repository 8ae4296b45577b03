#pragma once
#include <QString>
#include <array>
#include <functional>

#include "data_source.h"

namespace shell {
class AppContext;
}

namespace database {

// The gas editor's state: the mode ShowEdGas opened it in, the gas it edits or deletes, and
// the four texts (name, density, CO2, N2) as loaded or as entered.
struct GasEditState {
  quint8 GasEdMode = 0;  // 0 new gas, 1 edit
  QString GasEdName;
  std::array<QString, 4> GasEdCopy;
};

// ShowEdGas's state: the mode, and for an edit the name of the current gas row.
void PrepareEdGas(shell::AppContext& ctx, quint8 mode);
// Timer_Init: a new gas has no Delete and Change; the edits show the current gas row.
void EdGasInit(shell::AppContext& ctx);
// GasEdCopy and the edits := fields 3..6 of the current gas row; the value edits unchecked.
void LoadGasForm(shell::AppContext& ctx);
// GasEdCopy := the edit texts, each cut to 32 characters.
void FormToGasCopy(shell::AppContext& ctx);
// The colour of a value edit (density, CO2 or N2) by the dictionary's range of ids 1, 2, 3.
void CheckGasEdit(shell::AppContext& ctx, int editId);
// The three value edits passed their range check or were not typed in.
bool GasEditsValid(shell::AppContext& ctx);
// Each edit that differs from GasEdCopy into the row named `name`: density, CO2, N2, then
// the name, so that all land on the same row.
void WrChangedGas(shell::AppContext& ctx, const QString& name);
// "Газ - <name>  удалить? " and on yes the first gas row of GasEdName deleted.
void DelGasRec(shell::AppContext& ctx);

// The buttons: "Добавить", "Изменить" and "Удалить"; each closes the window when its work is done.
bool NewGasClick(shell::AppContext& ctx);
bool ChGasClick(shell::AppContext& ctx);
void DelGasClick(shell::AppContext& ctx);
// DBNavigator_Gas: moves the gas list and the edits follow (GasEdName stays).
void GasNavClick(shell::AppContext& ctx, NavigatorBD::Btn button);
// FormClose: the database window's gas list again.
void EdGasClosed(shell::AppContext& ctx);

}  // namespace database
