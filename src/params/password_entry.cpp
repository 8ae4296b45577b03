/*
 * Handles entering and changing the corrector's role passwords. An accepted entry leaves one flag
 * set in PassState, and that flag later decides which change edit is open and which role's new
 * password goes out. Both paths hand the typed text to WrParValue under an id counted from the
 * role number.
 */
#include "password_entry.h"

#include "link/classic_link.h"
#include "link/handlers.h"
#include "param_edit.h"
#include "param_table.h"
#include "param_write.h"
#include "params_hooks.h"
#include "shell/poll_flags.h"
#include "lang_text.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/hooks.h"

namespace params {

PassWindowView PassWindowState(shell::AppContext& ctx) {
  const auto& flags = ctx.Part<PassState>().PassFlags;
  PassWindowView v;
  // One set flag is enough to open the confirmation edit, whichever role it belongs to.
  for (int r = 0; r < kRoles; ++r) {
    v.changeEnabled[r] = flags[r] != 0;
    v.confirmEnabled = v.confirmEnabled || flags[r] != 0;
  }
  v.restartEnabled = flags[kRoles - 1] != 0;
  return v;
}

bool PassEnterKey(shell::AppContext& ctx, int role, const QString& password, const QString& caption, int key) {
  if (key != kKeyEnter || role < 0 || role >= kRoles) return false;
  auto& L = ctx.Part<devlink::ClassicLink>();
  if (L.poll.StepTimerOn) {
    ctx.ui().Message(shell::MsgTab3.Text(1, ctx.shell.LangUI), shell::UiPort::Icon::Error);
    return false;
  }
  // An empty ModemLinkOk slot counts as a line that is up.
  const Hooks& hooks = ctx.Part<Hooks>();
  if (hooks.ModemLinkOk && !hooks.ModemLinkOk()) return false;
  L.poll.PollStopped = false;
  // Without a modem the port is set up here, ahead of the corrector number check, so this happens
  // even when the entry is then refused.
  if (!L.CheckBox_ModemYes) shell::Call(L.h.CallInitPort);
  if (!CorNumKnown(ctx)) {
    ctx.ui().Message(LangText(ctx, "Прочитати \"ПАРАМЕТРИ КОРРЕКТОРА\"", "Прочитайте \"ПАРАМЕТРЫ КОРРЕКТОРА\"",
                          "Read \"COLLECTION PARAMETERS\""),
                     shell::UiPort::Icon::Error);
    return false;
  }
  // The old flags go first, so that after an entry just this role is marked and PassChangeKey
  // finds a single role.
  ClearPassFlags(ctx);
  shell::Call(hooks.ClearPassLevels);
  ctx.Part<PassState>().PassFlags[role] = 1;
  WrParValue(ctx, {password, {}, {}}, kFirstEntryId + role, caption);
  return true;
}

bool PassChangeKey(shell::AppContext& ctx, const std::array<QString, kRoles>& newPasswords,
                   const std::array<QString, kRoles>& captions, const QString& confirmation, int key) {
  if (key != kKeyEnter) return false;
  const auto& flags = ctx.Part<PassState>().PassFlags;
  int role = -1;
  // If several flags were set, the highest role would win; with none set there is no password to
  // change and nothing is sent.
  for (int r = 0; r < kRoles; ++r)
    if (flags[r]) role = r;
  if (role < 0) return false;
  if (confirmation != newPasswords[role]) {
    ctx.ui().Message(shell::MsgTab3.Text(3, ctx.shell.LangUI), shell::UiPort::Icon::Error);
    return false;
  }
  WrParValue(ctx, {newPasswords[role], {}, {}}, kFirstChangeId + role, captions[role]);
  return true;
}

void CloseAccess(shell::AppContext& ctx) { ApplyAccessLevel(ctx, 0); }

}  // namespace params
