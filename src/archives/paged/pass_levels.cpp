/*
 * Sends the device password of an access level and keeps the change edits in step with the level
 * in use. Both Enter handlers look up the level's row in the table, take the typed text, empty the
 * edit and pass on to PassKeyDown, which checks the input and hands id and password to the
 * WriteOneParameter hook. PassLevelFlags is the shared state: PassKeyDown marks one level there,
 * ChangePassword searches for it and EnableChangePass turns it into enabled edits.
 */
#include "pass_levels.h"

#include "device_lists.h"
#include "exchange_window_hooks.h"
#include "exchange_state.h"
#include "exchange_port_ready.h"
#include "shell/app_context.h"
#include "shell/device_caps.h"
#include "shell/hooks.h"
#include "shell/ui_port.h"

namespace archives {
namespace {

void ErrorBox(shell::AppContext& ctx, const QString& text) { ctx.ui().Message(text, shell::UiPort::Icon::Error); }

}  // namespace

const std::array<PassLevel, 5>& PassLevels() {
  using R = RsNewCRecord;
  // The row order is the index into PassLevelFlags. The ids skip 0x33 and 0x34, so they cannot be
  // computed from the index; a change id is its entry id plus 7, as 0x35 and 0x3C.
  static const std::array<PassLevel, 5> levels = {{{R::leSetPass_A, 0x30, R::leChPass_A, 0x37},
                                                   {R::leSetPass_B, 0x31, R::leChPass_B, 0x38},
                                                   {R::leSetPass_C, 0x32, R::leChPass_C, 0x39},
                                                   {R::leSetPass_Adm, 0x35, R::leChPass_Adm, 0x3C},
                                                   {R::leSetPass_Met, 0x36, R::leChPass_Met, 0x3D}}};
  return levels;
}

void ClearPassLevels(shell::AppContext& ctx) { ctx.Part<ExchWindowState>().PassLevelFlags.fill(0); }

void EnableChangePass(shell::AppContext& ctx) {
  const auto& flags = ctx.Part<ExchWindowState>().PassLevelFlags;
  auto& rec = ctx.Part<RsNewCRecord>();
  bool any = false;
  for (int level = 0; level < kPassLevels; ++level) {
    rec.SetEnabled(PassLevels()[size_t(level)].change, flags[size_t(level)] != 0);
    any = any || flags[size_t(level)];
  }
  rec.SetEnabled(RsNewCRecord::leRepetPass, any);
}

bool PassKeyDown(shell::AppContext& ctx, int level, int id, const QString& password) {
  if (password.isEmpty()) {
    ErrorBox(ctx, shell::MsgTab3.Text(4, ctx.shell.LangUI));
    return false;
  }
  if (!CheckPortReady(ctx)) return false;
  auto& corNumKnown = ctx.Part<shell::Hooks>().CorNumKnown;
  // An empty slot counts as an unknown serial number.
  if (!corNumKnown || !corNumKnown()) {
    ErrorBox(ctx, shell::MsgTab3.Text(5, ctx.shell.LangUI));
    return false;
  }
  // The flags change only after the checks above, so a refused attempt keeps the earlier level.
  // Clearing first leaves one flag for ChangePassword to find.
  ClearPassLevels(ctx);
  ctx.Part<ExchWindowState>().PassLevelFlags[size_t(level)] = 1;
  shell::Call(ctx.Part<ExchWindowHooks>().WriteOneParameter, id, password);
  return true;
}

void EnterPassword(shell::AppContext& ctx, int level) {
  LoadSelDevice(ctx);
  auto& rec = ctx.Part<RsNewCRecord>();
  const PassLevel& p = PassLevels()[size_t(level)];
  const QString password = rec.Text(p.entry);
  rec.SetText(p.entry, QString());
  PassKeyDown(ctx, level, p.entryId, password);
}

void ChangePassword(shell::AppContext& ctx) {
  const auto& flags = ctx.Part<ExchWindowState>().PassLevelFlags;
  int level = 0;
  while (level < kPassLevels && !flags[size_t(level)]) ++level;
  if (level == kPassLevels) return;
  auto& rec = ctx.Part<RsNewCRecord>();
  const PassLevel& p = PassLevels()[size_t(level)];
  const QString password = rec.Text(p.change);
  // Compared before both edits are emptied. Two empty edits are equal here and are then refused by
  // PassKeyDown.
  const bool differs = password != rec.Text(RsNewCRecord::leRepetPass);
  rec.SetText(p.change, QString());
  rec.SetText(RsNewCRecord::leRepetPass, QString());
  if (differs) {
    ErrorBox(ctx, shell::MsgTab3.Text(3, ctx.shell.LangUI));
    return;
  }
  PassKeyDown(ctx, level, p.changeId, password);
}

}  // namespace archives
