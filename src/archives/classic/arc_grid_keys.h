#pragma once

namespace shell {
class AppContext;
}

namespace archives {

// F3 in an archive grid of TCorrect, or "Последняя текущая запись" on its page: selects the
// row of the record the corrector writes next (pointer kind 1..7, ArcPointers[kind]).
void GoToLastArcRecord(shell::AppContext& ctx, int kind);

}  // namespace archives
