/*
 * Decides which console buttons and parameters-window menus can be used. A button tied to a window
 * is ready only while FormOpeners holds that window's class name, and ButtonReady gives this
 * answer to the setters. SetPollControls switches the poll-sensitive buttons, SetWindowButtons
 * adjusts those with windows, and SetSynchButtons turns the console over to synchronisation.
 */
#include "console_controls.h"

#include "console_hooks.h"
#include "params/correct_record.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/main_hooks.h"
#include "shell/settings_record.h"

namespace polling {
namespace {

using R = ChargRecord;
using S = shell::SettingsRecord;

// Saving and opening a *.qbd file share one window; ToolBar_Ch tells them apart by mode, 1 to save
// and 2 to open.
const std::pair<R::Id, const char*> kButtonWindows[] = {
    {R::ToolButton_Print, "TPrint_ku"},         {R::ToolButton_edCor, "TfEdCorBD"},
    {R::ToolButton_edGas, "TfEd_Gas"},          {R::ToolButton_Cor, "TfMakeGrafMK"},
    {R::ToolButton_Gr, "TfMakeGrafGr"},         {R::ToolButton_wrFileBD, "TfSelect_C_Gr"},
    {R::ToolButton_OpenFileBD, "TfSelect_C_Gr"}, {R::ToolButton_BD, "TBDmesk"},
    {R::ToolButton_Group, "TfRadSil"},
};

bool Synch(shell::AppContext& ctx) { return ctx.Part<S>().Checked(S::CheckBox_SynchBD); }

}  // namespace

bool WindowRegistered(shell::AppContext& ctx, const QString& window) {
  return ctx.Part<shell::MainHooks>().FormOpeners.contains(window);
}

QString ButtonWindow(R::Id button) {
  for (const auto& [id, window] : kButtonWindows)
    if (id == button) return QString::fromLatin1(window);
  return {};
}

bool ButtonReady(shell::AppContext& ctx, R::Id button) {
  // The cycle button has no window in the table, so it is ready unless synchronisation is on. Then
  // it needs the ShowDirSynch slot, without which CycleClick would stop halfway.
  if (button == R::ToolButton_Cycle && Synch(ctx)) return bool(ctx.Part<shell::MainHooks>().ShowDirSynch);
  const QString window = ButtonWindow(button);
  return window.isEmpty() || WindowRegistered(ctx, window);
}

void SetPollControls(shell::AppContext& ctx, bool on) {
  const S& settings = ctx.Part<S>();
  // The prohibition overrides the caller, so even a call with true switches everything below off.
  if (settings.Checked(S::CheckBox_PermitBD)) on = false;
  auto& rec = ctx.Part<R>();
  for (R::Id id : R::PollButtons()) rec.SetEnabled(id, on && ButtonReady(ctx, id));
  auto& cor = ctx.Part<params::CorrectRecord>();
  const bool com = on && !settings.Checked(S::CheckBox_EraseCOM);
  const std::pair<const char*, bool> menus[] = {
      {"N14", on},
      {"rdRS_232", com},
      {"N2", com},
      {"rdLPT", on && !settings.Checked(S::CheckBox_EraseLPT)},
      {"N81", on},
      {"N29", on && settings.Checked(S::CheckBox_ModemYes)},
      {"N30", on},
  };
  for (const auto& [menu, visible] : menus) cor.SetVisible(menu, visible);
}

void SetPollHints(shell::AppContext& ctx, bool on) {
  ctx.Part<ConsoleState>().HintsOn = on;
  auto& rec = ctx.Part<R>();
  QList<R::Id> ids;
  for (R::Id id : R::ToolButtons())
    if (id != R::ToolButton_Sleep && id != R::ToolButton_Sound) ids << id;
  ids << R::Label_ChCor << R::Label_ChGroup << R::ComboBox_TypeMesk << R::BitBtn_Look << R::BitBtn_Yes << R::BitBtn_No;
  for (R::Id id : ids) {
    // CycleImage records that SetSynchButtons has changed the button. Without this test, turning
    // hints on again would bring back the cyclic polling hint.
    const bool synchCycle = id == R::ToolButton_Cycle && ctx.Part<ConsoleState>().CycleImage == kSynchImage;
    const QString hint = synchCycle ? QStringLiteral("Синхронизация") : R::HintText(id);
    rec.SetHint(id, on ? hint : QString());
  }
}

void SetSynchButtons(shell::AppContext& ctx) {
  if (!Synch(ctx)) return;
  auto& rec = ctx.Part<R>();
  for (R::Id id : {R::ToolButton_Sound, R::ToolButton_edCor, R::ToolButton_edGas, R::ToolButton_SelCor,
                   R::ToolButton_SelGr, R::ToolButton_ClearWin, R::ToolButton_Stop})
    rec.SetEnabled(id, false);
  shell::Call(ctx.Part<ConsoleHooks>().LockBDmeskEdits);
  ctx.Part<ConsoleState>().CycleImage = kSynchImage;
  rec.SetHint(R::ToolButton_Cycle, QStringLiteral("Синхронизация"));
  rec.SetCaption(R::ToolButton_Cycle, QStringLiteral("Синхронизация"));
  // Can only switch the button off: one already disabled stays disabled even when its window is
  // ready.
  rec.SetEnabled(R::ToolButton_Cycle, rec.Enabled(R::ToolButton_Cycle) && ButtonReady(ctx, R::ToolButton_Cycle));
}

void SetWindowButtons(shell::AppContext& ctx) {
  auto& rec = ctx.Part<R>();
  // A missing window disables any button of the table, but a registered one enables only those
  // outside PollButtons. Enabling the others here would undo what SetPollControls did for a
  // running poll.
  for (const auto& [id, window] : kButtonWindows)
    if (!ButtonReady(ctx, id)) rec.SetEnabled(id, false);
    else if (!R::PollButtons().contains(id)) rec.SetEnabled(id, true);
}

}  // namespace polling
