#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The registry query of the report window stands on a row (its record number is not empty).
bool RegistryRowChosen(shell::AppContext& ctx);

// The parameter file of the corrector is there.
bool ParFileThere(shell::AppContext& ctx, const QString& ident);
// The missing-file message: with the type and serial of its registry row when the registry
// holds the identifier, the short text when not.
void SayNoParFile(shell::AppContext& ctx, const QString& ident);
// ParFileThere, else SayNoParFile.
bool ParFileThereOrSay(shell::AppContext& ctx, const QString& ident);

// PrepStatReport: a corrector statistics report needs a chosen registry row and its parameter
// file (read into the parameters window); a group one a group found in the index.
bool PrepStatReport(shell::AppContext& ctx);

// PrepProtReport: a protocol needs a chosen registry row, or a group found in the index.
// No message.
bool PrepProtReport(shell::AppContext& ctx);

}  // namespace dbreports
