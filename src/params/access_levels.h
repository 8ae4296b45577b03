#pragma once
#include <QString>
#include <array>

namespace shell {
class AppContext;
}

namespace params {

// The seven password roles in their order: operators A, B, C, masters E, F, configurator,
// verifier. The entry id of role k (0..6) is 48 + k, its change id 55 + k.
constexpr int kRoles = 7;
constexpr int kFirstEntryId = 48;
constexpr int kFirstChangeId = 55;
int RoleLevel(int role);

// Which role's password was entered last; kept for the whole run. Passwords themselves
// are never kept.
struct PassState {
  std::array<quint8, kRoles> PassFlags{};
};

void ClearPassFlags(shell::AppContext& ctx);
// Sets CorAccessLevel and locks or unlocks every parameter control of TCorrect.
void ApplyAccessLevel(shell::AppContext& ctx, int level);
// The control of dictionary id `id` is locked at the current access level.
bool IdLocked(shell::AppContext& ctx, int id);

}  // namespace params
