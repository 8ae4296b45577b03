#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace database {

// The database start-up of the dispatcher and viewer editions, one step per call of the
// start-up window's timer (shell::WrBDState::WrBDStep): the engine check, the table
// structures, the registry with the table regeneration, the gas table and the journal, the
// window's lists and the polling console, then for a "$d" start the hand-over to scheduled
// polling. True while steps remain; a missing engine jumps to the end.
bool DbStartStep(shell::AppContext& ctx);

// The wait window's operations: 2 reopens the registry, the gas table and today's journal
// (the database goes off without its engine), 3 writes the configurator's changed link
// settings into the registry row of WrBDText, 4 the gas editor's changed fields into the gas
// row of WrBDText, 5 builds the corrector's chart.
void RunWrBDOperation(shell::AppContext& ctx, quint8 operation);

}  // namespace database
