/*
 * Carries out the actions of the settings window: opening, clicks on its boxes, refilling a port
 * list, saving and closing. The control states live in SettingsRecord, and opening copies them
 * into SettingsWindowState. Closing puts that copy back, while saving takes a new one, so a close
 * after a save returns to the state at the save. OpenInRS232 has to run first, since closing also
 * compares the language with the one noted there.
 */
#include "settings_actions.h"

#include "port_choices.h"
#include "serial_facade.h"
#include "settings_layout.h"
#include "shell/app_context.h"
#include "shell/main_hooks.h"
#include "shell/hooks.h"
#include "shell/language.h"
#include "shell/settings_file.h"
#include "shell/settings_record.h"

namespace devlink {
namespace {

using R = shell::SettingsRecord;

void TakeSnapshot(shell::AppContext& ctx) {
  const R& rec = ctx.Part<R>();
  auto& st = ctx.Part<SettingsWindowState>();
  // The position in the list is the control id, from 0 to ControlCount - 1, and RestoreSnapshot
  // relies on that.
  st.opened.clear();
  for (int id = 0; id < R::ControlCount; ++id) st.opened << rec.State(id);
  st.openedSize = rec.FormSize();
}

void RestoreSnapshot(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const auto& st = ctx.Part<SettingsWindowState>();
  for (int id = 0; id < st.opened.size(); ++id) {
    const shell::ControlState& s = st.opened[id];
    // The items go back before the index, which has a meaning only for the list it was taken with.
    rec.SetItems(id, s.items);
    rec.SetItemIndex(id, s.itemIndex);
    rec.SetText(id, s.text);
    rec.SetChecked(id, s.checked);
    rec.SetValue(id, s.value);
    rec.SetVisible(id, s.visible);
    rec.SetEnabled(id, s.enabled);
    rec.SetReadOnly(id, s.readOnly);
    rec.SetCaption(id, s.caption);
    rec.SetColour(id, s.colour);
  }
  // An empty list means that no snapshot was taken, and then openedSize holds no size to put back.
  if (!st.opened.isEmpty()) rec.SetFormSize(st.openedSize);
}

bool IsLineEdition(quint8 e) { return e == 4 || e == 5 || e == 6 || e == 8 || e == 9; }

void Arrange(shell::AppContext& ctx) {
  ArrangeInRS232(ctx);
  ShowLinkPanels(ctx);
}

// The speed button of each port list, and the list.
constexpr std::pair<R::Id, R::Id> kPortLists[] = {{R::sbRS_Mod, R::ComboBox_nRS232},
                                                  {R::sbRS_DRN, R::ComboBox_RS_USB},
                                                  {R::sbRS_Tavo, R::pRSV_nRS},
                                                  {R::sbDRN_Tavo, R::pDrnV_nRS}};

}  // namespace

void OpenInRS232(shell::AppContext& ctx) {
  const QList<PortChoice> devices = NewDeviceChoices(ctx);
  for (const auto& [button, list] : kPortLists) OfferPortChoices(ctx, list, devices, true);
  SetLangInRS232(ctx);
  ctx.Part<SettingsWindowState>().LangBefore = ctx.shell.LangUI;
  // Taken last, so that it holds the port lists and captions as just set up; an earlier copy would
  // bring the old ones back on closing.
  TakeSnapshot(ctx);
}

void SettingsBoxClick(shell::AppContext& ctx, int control) {
  R& rec = ctx.Part<R>();
  const quint8 e = ctx.shell.ProgEdition;
  switch (control) {
    case R::CheckBox_EraseCOM:
    case R::CheckBox_PermitBD:
    case R::CheckBox_SynchBD:
    case R::CheckBox_Modify:
      // Whichever of the four boxes was clicked, cbModem_MB takes the state of CheckBox_EraseCOM.
      rec.SetChecked(R::cbModem_MB, rec.Checked(R::CheckBox_EraseCOM));
      Arrange(ctx);
      break;
    case R::CheckBox_EraseLPT:
    case R::CheckBox_ErUSB:
    case R::chTavoRS:
    case R::chTavoDRN:
      ShowLinkPanels(ctx);
      break;
    case R::cbModem_MB:
      // The two modem boxes mirror each other, except in edition 3, where a click on cbModem_MB
      // changes nothing here while a click on CheckBox_ModemYes still sets cbModem_MB.
      if (e != 3) rec.SetChecked(R::CheckBox_ModemYes, rec.Checked(R::cbModem_MB));
      if (e == 0) rec.SetVisible(R::GroupBox_Modem, rec.Checked(R::cbModem_MB));
      if (e != 3 && e != 10) Arrange(ctx);
      break;
    case R::CheckBox_ModemYes:
      rec.SetChecked(R::cbModem_MB, rec.Checked(R::CheckBox_ModemYes));
      if (e == 0) rec.SetVisible(R::GroupBox_Modem, rec.Checked(R::cbModem_MB));
      if (e != 10) Arrange(ctx);
      break;
    case R::chSpRS_On:
      shell::Call(ctx.Part<shell::Hooks>().FillSpeedListNewP);
      break;
    default:
      break;
  }
}

void RefillPortList(shell::AppContext& ctx, int button) {
  // A button that is not in kPortLists matches no entry, and the call does nothing.
  for (const auto& [b, list] : kPortLists)
    if (b == button) OfferPortChoices(ctx, list, PortChoices(ctx), false);
}

bool SaveInRS232(shell::AppContext& ctx) {
  R& rec = ctx.Part<R>();
  const quint8 e = ctx.shell.ProgEdition;
  if (e == 10) {
    rec.SetChecked(R::chStopMod, false);
    rec.SetVisible(R::chStopMod, false);
  }
  // In editions 4, 5, 6, 8 and 9 both modem boxes are cleared before WriteSettings runs, whatever
  // the user ticked.
  if (IsLineEdition(e)) {
    rec.SetChecked(R::cbModem_MB, false);
    rec.SetChecked(R::CheckBox_ModemYes, false);
  }
  for (const auto& [button, list] : kPortLists) TakePortChoice(ctx, list);
  const bool written = shell::WriteSettings(ctx, true);
  if (!written)
    ctx.ui().Message(QStringLiteral(u"Ошибка записи файла ") + ctx.Path(QStringLiteral("Work\\FileInRS.000")),
                     shell::UiPort::Icon::Error);
  // The database tabs are closed before the start-up steps below deal with the database again.
  if (ctx.shell.BDEnabled) {
    const auto& main = ctx.Part<shell::MainHooks>();
    shell::Call(main.CloseTabBD, 1u);
    shell::Call(main.CloseArcTabsBD);
  }
  // The start-up steps again: environment check, settings, working state, database.
  ctx.ui().OpenWindow(QStringLiteral("TWr_BD"), 1);
  // Taken after a failed write as well, so a later close does not go back to the controls as they
  // were at opening; the caller learns of the failure from the result.
  TakeSnapshot(ctx);
  return written;
}

void CloseInRS232Form(shell::AppContext& ctx) {
  // The language is not part of the snapshot: it is written and read back first, so a change of it
  // outlasts a close without saving.
  shell::WriteLanguage(ctx);
  shell::ReadLanguage(ctx);
  RestoreSnapshot(ctx);
  // Has to follow the restore, which would otherwise overwrite what is read from the file with the
  // snapshot.
  shell::ReadSettings(ctx);
  if (ctx.shell.LangUI != ctx.Part<SettingsWindowState>().LangBefore)
    shell::Call(ctx.Part<shell::Hooks>().CloseMainWindow);
}

}  // namespace devlink
