#pragma once
#include <functional>

namespace shell {
class AppContext;
}

namespace dbreports {

// The group of the report window for a group list or protocol: CurGroup from the group box,
// then the group caption and the hidden group grid filled; false, writing nothing, when the
// group is not in the index.
bool LoadGroupOfPrintKu(shell::AppContext& ctx);

// Each row of the hidden group grid (from 1) whose identifier the registry holds, the
// registry query standing on that corrector's rows; empty identifiers and correctors missing
// from the registry are passed over.
void ForEachGroupCorrector(shell::AppContext& ctx, const std::function<void(int row)>& handle);

}  // namespace dbreports
