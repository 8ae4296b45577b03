#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace polling {

// Removes a corrector from every group of the index: each group file loses its device lines
// ("3*" lines whose last ten characters, blanks removed, are the identifier); every other
// line stays byte for byte. Each file is rewritten whole or not at all; one that cannot be
// written is shown and stays as it was. Index lines naming no plain file, or a group file
// that is not there, are passed over.
void DelCorFromGroups(shell::AppContext& ctx, const QString& ident);
// The group lines of the database's corrector removal.
void RegisterGroupErase(shell::AppContext& ctx);

}  // namespace polling
