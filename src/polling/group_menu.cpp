/*
 * Decides which actions the group menu offers and carries out the one pressed. SelRegGInit notes
 * the console's selected group and sets each button's enabled state in the shared SelRegGRecord;
 * SelRegGClick later relies on those states alone and does not look at the selection again.
 * ButtonWindow links the two halves: the window name that decides whether a button is enabled is
 * also the name its press opens. The result of a click tells the caller whether to close the menu.
 */
#include "group_menu.h"

#include "charg_record.h"
#include "console_actions.h"
#include "console_controls.h"
#include "console_hooks.h"
#include "group_lists.h"
#include "radsil.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"

namespace polling {
namespace {

using G = SelRegGRecord;

// Expands the same macro list as the Id enum, so the name at position i belongs to the control
// with Id i; reordering the list moves both together.
QStringList ControlNames() {
#define TAVO_SELREGG_NAME(name) QStringLiteral(#name),
  return {TAVO_SELREGG_CONTROLS(TAVO_SELREGG_NAME)};
#undef TAVO_SELREGG_NAME
}

// The window a button opens by class name, where it is one of another step.
QString ButtonWindow(G::Id id) {
  switch (id) {
    case G::BitBtn_Graf: return QStringLiteral("TfMakeGrafGr");
    case G::BitBtn_Gas: return QStringLiteral("TfEd_Gas");
    case G::BitBtn_RepG: return QStringLiteral("TPrint_ku");
    default: return {};
  }
}

// The two file buttons hang on a console hook instead of a window. A button without a name in
// ButtonWindow counts as ready, so one that opens another step's window needs its entry there to
// be tested.
bool ButtonReady(shell::AppContext& ctx, G::Id id) {
  if (id == G::BitBtn_wrGrFile || id == G::BitBtn_rdGrFile) return bool(ctx.Part<ConsoleHooks>().ShowWrRd_Gr);
  const QString window = ButtonWindow(id);
  return window.isEmpty() || WindowRegistered(ctx, window);
}

}  // namespace

SelRegGRecord::SelRegGRecord() : ControlRecord(ControlNames()) {
  const std::pair<Id, const char*> captions[] = {
      {BitBtn_SelGroup, "Опросить группу..."}, {BitBtn_Graf, "График группы..."},
      {BitBtn_OldEdit, "Конфигуратор группы..."}, {BitBtn_NewG, "Новая группа..."},
      {BitBtn_Gas, "Состав газа..."}, {BitBtn_RepG, "Отчет..."},
      {BitBtn_ListGr, "Перечень группы..."}, {BitBtn_wrGrFile, "Сохранить *.qbd"},
      {BitBtn_rdGrFile, "Открыть *.qbd"}, {BitBtn_Esc, "Отмена"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf8(caption));
}

const QList<G::Id>& SelRegGRecord::Buttons() {
  static const QList<Id> ids = {BitBtn_SelGroup, BitBtn_Graf,   BitBtn_OldEdit,   BitBtn_NewG,      BitBtn_Gas,
                                BitBtn_RepG,     BitBtn_ListGr, BitBtn_wrGrFile, BitBtn_rdGrFile, BitBtn_Esc};
  return ids;
}

bool CanMakeGroup(shell::AppContext& ctx) {
  const auto& list = ctx.Part<ChargRecord>().CheckListBox_ChCor;
  QString refusal;
  // An empty list and a list without ticks get different messages; in a filled list the search
  // stops at the first tick.
  if (list.Count() == 0) refusal = QStringLiteral("Нет зарегистрированных приборов!!!");
  else {
    bool ticked = false;
    for (int i = 0; i < list.Count() && !ticked; ++i) ticked = list.Checked(i);
    if (!ticked) refusal = QStringLiteral("Нет отмеченных приборов!!!");
  }
  if (refusal.isEmpty()) return true;
  ctx.ui().Message(refusal, shell::UiPort::Icon::Error);
  return false;
}

void ShowSelRegG(shell::AppContext& ctx) { ctx.ui().OpenWindow(QStringLiteral("TfSelRegG"), 0); }

void SelRegGInit(shell::AppContext& ctx) {
  auto& rec = ctx.Part<G>();
  const auto& groups = ctx.Part<ChargRecord>().CheckListBox_ChGroup;
  rec.SelGroupIdx = groups.ItemIndex();
  // Sets the state of every button, so it must come before the two tests below, which only
  // disable; run later, it would switch their buttons on again.
  for (G::Id id : G::Buttons()) rec.SetEnabled(id, ButtonReady(ctx, id));
  if (groups.Count() == 0 || rec.SelGroupIdx < 0)
    for (G::Id id : {G::BitBtn_OldEdit, G::BitBtn_SelGroup, G::BitBtn_Graf, G::BitBtn_RepG, G::BitBtn_ListGr,
                     G::BitBtn_wrGrFile})
      rec.SetEnabled(id, false);
  if (ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_SynchBD)) {
    rec.SetEnabled(G::BitBtn_SelGroup, false);
    rec.SetEnabled(G::BitBtn_Gas, false);
  }
}

bool SelRegGClick(shell::AppContext& ctx, G::Id button) {
  if (!ctx.Part<G>().Enabled(button)) return false;
  switch (button) {
    case G::BitBtn_SelGroup: StartGroupPoll(ctx); return true;
    case G::BitBtn_Graf: ctx.ui().OpenWindow(ButtonWindow(button), 1); return true;
    case G::BitBtn_OldEdit: ShowRadSil(ctx, 0); return true;
    case G::BitBtn_NewG:
      // CanMakeGroup has already shown the reason, and false keeps the menu open.
      if (!CanMakeGroup(ctx)) return false;
      ShowRadSil(ctx, 1);
      return true;
    // The one action that runs and still leaves the menu open.
    case G::BitBtn_Gas: EditGas(ctx); return false;
    case G::BitBtn_RepG: ctx.ui().OpenWindow(ButtonWindow(button), 3); return true;
    case G::BitBtn_ListGr: ShowListGr(ctx); return true;
    case G::BitBtn_wrGrFile: shell::Call(ctx.Part<ConsoleHooks>().ShowWrRd_Gr, 5, 1); return true;
    case G::BitBtn_rdGrFile: shell::Call(ctx.Part<ConsoleHooks>().ShowWrRd_Gr, 4, 2); return true;
    // BitBtn_Esc has no case of its own and ends here, so it closes the menu without doing
    // anything else.
    default: return true;
  }
}

}  // namespace polling
