#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace database {

// The walks of the whole registry, in stored order.

// The polling console's device list CheckListBox_ChCor: one item per registered corrector
// (type to 11, " №", serial, two blanks, owner cut and padded to 32, identifier right-aligned
// in 15), ticked when its archive-poll flags begin with a character other than "0".
void FillCorCheckList(shell::AppContext& ctx);
// Current\SynCor.000: the identifiers of the registered correctors, one a line, written
// whole or not at all; false when it could not be written.
bool WrSynCorList(shell::AppContext& ctx);
// The heat-energy tables (Ed\e_, Em\z_) of every registered corrector, made where missing.
void CreateEdEmAll(shell::AppContext& ctx);
// The registry's enterprise, branch and address of the identifier from the parameters window
// where they differ; nothing for a corrector that is not registered.
void UpdCorOrgFields(shell::AppContext& ctx, const QString& ident);

}  // namespace database
