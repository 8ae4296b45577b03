#pragma once
#include <QStringList>
#include <functional>

namespace shell {
class AppContext;
}

namespace polling {

// The staging suffix of a restored file waiting beside its place.
inline const QString kStagedSuffix = QStringLiteral(".qbd-new");

// Current\restore.000: the set a restore puts into place, written whole before the first
// rename, so that a restore cut off by a kill is finished at the next start. Each line is
// "+<relative name>" (the staged file renamed over it) or "-<relative name>" (removed).
struct RestoreSet {
  QStringList placed, removed;
};
bool WriteRestoreJournal(shell::AppContext& ctx, const RestoreSet& set);
// Carries out the journal's set (what is already done is skipped), then removes the journal;
// `between` runs after each file. False when a file could not be renamed or removed: the
// journal then stays for the next try.
bool ApplyRestoreJournal(shell::AppContext& ctx, const std::function<void()>& between = {});

// At start: finishes a journal left by a restore, then removes what an interrupted pack run
// left: staged files of a restore that never reached its journal, pack\, Current\p.qbd and
// the unpacking folders beside pack\.
void FinishInterruptedPacks(shell::AppContext& ctx);

}  // namespace polling
