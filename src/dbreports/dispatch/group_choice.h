#pragma once

namespace shell {
class AppContext;
}

namespace dbreports {

// The group of the report window: CurGroup becomes the group file of the ComboBox_Group name,
// cut to 20 characters; true when a group was found.
bool SetCurGrOfPrintKu(shell::AppContext& ctx);

}  // namespace dbreports
