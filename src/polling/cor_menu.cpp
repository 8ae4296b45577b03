/*
 * Decides which actions the corrector menu offers and carries out the one pressed. ShowSelRegC
 * clears the choice and opens the window, SelRegCInit sets the buttons from the filled slots, the
 * registered windows, the list selection and the synchronisation box, and SelRegCClick stores the
 * choice and starts the action. The selection is not kept here: it is read from the console's
 * device list each time it is needed.
 */
#include "cor_menu.h"

#include "charg_record.h"
#include "console_actions.h"
#include "console_controls.h"
#include "console_hooks.h"
#include "poll_machine.h"
#include "database/queries.h"
#include "params/correct_hooks.h"
#include "shell/poll_flags.h"
#include "poll_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"

namespace polling {
namespace {

using C = SelRegCRecord;

// The names come from the same macro list as the Id enum, so a name's position equals its id. A
// control added to that list appears in both.
QStringList ControlNames() {
#define TAVO_SELREGC_NAME(name) QStringLiteral(#name),
  return {TAVO_SELREGC_CONTROLS(TAVO_SELREGC_NAME)};
#undef TAVO_SELREGC_NAME
}

QString ButtonWindow(C::Id id) {
  switch (id) {
    case C::BitBtn_Graf: return QStringLiteral("TfMakeGrafMK");
    case C::BitBtn_EdCor: return QStringLiteral("TfEdCorBD");
    case C::BitBtn_Rep: return QStringLiteral("TPrint_ku");
    case C::BitBtn_LastWr: return QStringLiteral("TfLastWr");
    default: return {};
  }
}

// A file button needs its slot filled, a window button needs its window registered. A button with
// no window name, such as BitBtn_SelCor or BitBtn_Esc, is ready at once.
bool ButtonReady(shell::AppContext& ctx, C::Id id) {
  if (id == C::BitBtn_rdFile) return bool(ctx.Part<params::CorrectHooks>().ChooseQbdFile);
  if (id == C::BitBtn_wrFile) return bool(ctx.Part<ConsoleHooks>().SaveQbdFile);
  const QString window = ButtonWindow(id);
  return window.isEmpty() || WindowRegistered(ctx, window);
}

int Selected(shell::AppContext& ctx) { return ctx.Part<ChargRecord>().CheckListBox_ChCor.ItemIndex(); }

void NoCorrector(shell::AppContext& ctx) {
  ctx.ui().Message(QStringLiteral("Не выбран корректор!!!"), shell::UiPort::Icon::Error);
}

}  // namespace

SelRegCRecord::SelRegCRecord() : ControlRecord(ControlNames()) {
  const std::pair<Id, const char*> captions[] = {
      {BitBtn_SelCor, "Опрос корректор..."},   {BitBtn_Graf, "График корректор..."},
      {BitBtn_EdCor, "Конфигуратор корректора..."}, {BitBtn_rdFile, "Открыть файл  *.qbd"},
      {BitBtn_wrFile, "Сохранить файл  *.qbd"}, {BitBtn_Rep, "Отчет..."},
      {BitBtn_LastWr, "Последняя запись..."},  {BitBtn_Esc, "Отмена"},
  };
  for (const auto& [id, caption] : captions) SetCaption(id, QString::fromUtf8(caption));
}

// The position in this list is what SelRegCClick turns into CorMenuChoice, so reordering it
// changes the stored numbers.
const QList<C::Id>& SelRegCRecord::Buttons() {
  static const QList<Id> ids = {BitBtn_SelCor, BitBtn_Graf, BitBtn_EdCor,   BitBtn_rdFile,
                                BitBtn_wrFile, BitBtn_Rep,  BitBtn_LastWr, BitBtn_Esc};
  return ids;
}

void ShowSelRegC(shell::AppContext& ctx) {
  ctx.Part<C>().CorMenuChoice = 0;
  ctx.ui().OpenWindow(QStringLiteral("TfSelRegC"), 0);
}

bool SelRegCInit(shell::AppContext& ctx) {
  auto& rec = ctx.Part<C>();
  rec.CorMenuChoice = 0;
  const int sel = Selected(ctx);
  // Buttons are enabled here by readiness alone; the steps below only switch some off, so a button
  // that is not ready stays disabled.
  for (C::Id id : C::Buttons()) rec.SetEnabled(id, ButtonReady(ctx, id));
  // Without a selection CurCorId keeps its former value, and only opening a file and cancelling
  // may remain enabled, as neither needs a device.
  if (sel >= 0) ctx.Part<ConsoleState>().CurCorId = CorIdOfItem(ctx, sel);
  else
    for (C::Id id : C::Buttons())
      if (id != C::BitBtn_rdFile && id != C::BitBtn_Esc) rec.SetEnabled(id, false);
  if (ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_SynchBD)) {
    rec.SetEnabled(C::BitBtn_SelCor, false);
    rec.SetEnabled(C::BitBtn_EdCor, false);
    if (sel < 0) {
      NoCorrector(ctx);
      return false;
    }
  }
  return true;
}

bool SelRegCClick(shell::AppContext& ctx, C::Id button) {
  auto& rec = ctx.Part<C>();
  // A disabled button leaves both the menu open and the former choice in place.
  if (!rec.Enabled(button)) return false;
  // The choice is the list position plus one: BitBtn_Rep stands at position 5 and gives 6.
  rec.CorMenuChoice = quint8(C::Buttons().indexOf(button) + 1);
  switch (button) {
    case C::BitBtn_SelCor: StartCorPollOfSel(ctx); break;
    case C::BitBtn_Graf: OpenCorChartOfSel(ctx); break;
    case C::BitBtn_EdCor:
      if (Selected(ctx) < 0) {
        NoCorrector(ctx);
        return false;
      }
      // The selected corrector is looked up in the database before its configurator window opens.
      database::FindCorMesk(ctx, CorIdOfItem(ctx, Selected(ctx)));
      ctx.ui().OpenWindow(ButtonWindow(button), 1);
      break;
    case C::BitBtn_rdFile: shell::Call(ctx.Part<params::CorrectHooks>().ChooseQbdFile); break;
    case C::BitBtn_wrFile: shell::Call(ctx.Part<ConsoleHooks>().SaveQbdFile); break;
    case C::BitBtn_Rep: ctx.ui().OpenWindow(ButtonWindow(button), 1); break;
    case C::BitBtn_LastWr: ctx.ui().OpenWindow(ButtonWindow(button), 0); break;
    default: break;
  }
  return true;
}

// A refusal starts nothing, yet SelRegCClick still returns true and the menu closes.
void StartCorPollOfSel(shell::AppContext& ctx) {
  const int sel = Selected(ctx);
  const QString item = ctx.Part<ChargRecord>().CheckListBox_ChCor.Item(sel);
  // The type and the whole serial number: the item's first 20 characters, as the poll names it.
  if (!ctx.ui().Confirm(QStringLiteral("запустить опрос корректора - ") + item.left(20).trimmed())) return;
  BeginCorPoll(ctx, sel);
}

}  // namespace polling
