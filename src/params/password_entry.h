#pragma once
#include <QString>
#include <array>

#include "access_levels.h"

namespace shell {
class AppContext;
}

namespace params {

// The password window TParolCr: which edits are open, and the Enter keys of its entry and
// change edits. The typed texts go to the corrector and are kept nowhere.
struct PassWindowView {
  std::array<bool, kRoles> changeEnabled{};
  bool confirmEnabled = false;
  bool restartEnabled = false;  // BitBtn1, after the verifier's password
};
PassWindowView PassWindowState(shell::AppContext& ctx);

// Enter in the entry edit of `role`: sends the password as the role's entry id. True when
// it went out (the window closes).
bool PassEnterKey(shell::AppContext& ctx, int role, const QString& password, const QString& caption, int key);
// Enter in a change edit or the confirmation: the new password of the role whose flag is
// set goes out when the confirmation equals it. True when it went out (the window closes).
bool PassChangeKey(shell::AppContext& ctx, const std::array<QString, kRoles>& newPasswords,
                   const std::array<QString, kRoles>& captions, const QString& confirmation, int key);
// "ЗАКРЫТЬ ДОСТУП": every control locked again, the flags cleared.
void CloseAccess(shell::AppContext& ctx);

}  // namespace params
