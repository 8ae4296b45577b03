#pragma once
#include <QString>

#include "rs_newc_record.h"

namespace shell {
class AppContext;
}

namespace archives {

// The device password of an access level: its entry and change edits and the parameter ids
// they write.
struct PassLevel {
  RsNewCRecord::Id entry;
  int entryId;
  RsNewCRecord::Id change;
  int changeId;
};
const std::array<PassLevel, 5>& PassLevels();

void ClearPassLevels(shell::AppContext& ctx);
// Each change edit is enabled with its level's flag, the repetition with any flag.
void EnableChangePass(shell::AppContext& ctx);
// Sends the password of the level as a write of the parameter id once the port is ready
// and the corrector's serial number is known; that level becomes the only one set. False
// (with a box) when nothing was sent.
bool PassKeyDown(shell::AppContext& ctx, int level, int id, const QString& password);
// Enter in an entry edit: the selected device is loaded, its password sent and the edit
// emptied.
void EnterPassword(shell::AppContext& ctx, int level);
// Enter in a change edit: the new password of the level that is set, when it equals the
// repetition. Nothing without a level.
void ChangePassword(shell::AppContext& ctx);

}  // namespace archives
