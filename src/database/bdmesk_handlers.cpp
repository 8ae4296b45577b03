/*
 * Turns the mouse, key and button events of the database window into calls of the listings and
 * window openers, with almost no logic of its own. The registry grid's handlers list the tables of
 * the row first, so an editor opened by the same click comes up over the right lists. What a
 * called window needs is put into BDmeskRecord or the shell state before its opener runs.
 */
#include "bdmesk_handlers.h"

#include <Qt>

#include "bdmesk_hooks.h"
#include "bdmesk_openers.h"
#include "bdmesk_state.h"
#include "bdmesk_tabs.h"
#include "registry.h"
#include "shell/app_context.h"
#include "shell/hooks.h"
#include "shell/settings_record.h"
#include "shell/work_files.h"
#include "table_set.h"

namespace database {
namespace {

bool SynchMode(shell::AppContext& ctx) {
  return ctx.Part<shell::SettingsRecord>().Checked(shell::SettingsRecord::CheckBox_SynchBD);
}

// A gas row with an empty number counts as no row, so an empty gas list opens the editor in mode 0
// (new gas) and a filled one in mode 1.
void EditGasRow(shell::AppContext& ctx) {
  const DataSetBD* gasRow = Tables(ctx).Of(kind::Gas).Dat.DataSet();
  ShowEdGas(ctx, gasRow && !gasRow->Text(gas::gNum).isEmpty() ? 1 : 0);
}

}  // namespace

void DBGrid_MeskMouseUp(shell::AppContext& ctx, bool rightButton) {
  ShowCorTabsBD(ctx);
  // HasSelectedCor stands last because it shows a message when nothing is selected; a left click
  // or synchronisation mode must not bring that message up.
  if (rightButton && !SynchMode(ctx) && HasSelectedCor(ctx)) ShowEdCorBD(ctx, 1);
}

void DBGrid_MeskKeyUp(shell::AppContext& ctx) { ShowCorTabsBD(ctx); }

void DBGridGasMouseUp(shell::AppContext& ctx, bool rightButton) {
  if (rightButton && !SynchMode(ctx)) EditGasRow(ctx);
}

void ToolButton_EditGasClick(shell::AppContext& ctx) { EditGasRow(ctx); }

void ArchiveGridMouseUp(shell::AppContext& ctx, int kindCode, bool rightButton) {
  if (rightButton) ShowSelBD_Baz(ctx, kindCode);
}

void ArchiveGridKeyUp(shell::AppContext& ctx, int kindCode, int key) {
  auto& rec = ctx.Part<BDmeskRecord>();
  rec.LastKey = key;
  // KeyLockBD is 1 for a short time after the archive-record window closes, so the release of the
  // Enter that closed it does not open it again.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && rec.KeyLockBD == 0) ShowSelBD_Baz(ctx, kindCode);
}

void DBGrMeasMouseUp(shell::AppContext& ctx, bool rightButton) {
  if (rightButton) ShowMakeGrafMK(ctx, 5);
}

void ToolButton_EditCorClick(shell::AppContext& ctx) { ShowEdCorBD(ctx, 1); }

void ToolButton_GrafClick(shell::AppContext& ctx) {
  if (!DBText_kIdentif(ctx).isEmpty()) ShowMakeGrafMK(ctx, 1);
  else ctx.ui().Message(QStringLiteral(u"В БД нет данных!!!"), shell::UiPort::Icon::Error);
}

void ToolButton_EraseCClick(shell::AppContext& ctx) {
  const QString ident = MeskField(ctx, mesk::kIdentif);
  // Kept before the question because the removal window reads it; it stays set even when the user
  // declines.
  ctx.Part<BDmeskRecord>().EraseIdent = ident;
  if (ident.isEmpty()) {
    ctx.ui().Message(QStringLiteral(u"Ошибка!!! не определен корректор"), shell::UiPort::Icon::Error);
    return;
  }
  const QString question = QStringLiteral(u"Данные корректора ") + MeskField(ctx, mesk::kTypeMesk) +
                           QStringLiteral(u" №") + MeskField(ctx, mesk::kSerialNum) + QStringLiteral(u"  удалить? ");
  if (ctx.ui().Confirm(question)) ShowErCorBD(ctx);
}

void ToolButton_SleepBDClick(shell::AppContext& ctx) { shell::Call(ctx.Part<BDmeskHooks>().StartSleepTimer); }

void TB_Cl_typCClick(shell::AppContext& ctx) {
  // Any value other than 1 becomes 1. The flag is changed before it is written and before the
  // columns are shown again, as both work from it.
  ctx.shell.TypeBDFlag = ctx.shell.TypeBDFlag == 1 ? 0 : 1;
  shell::WriteTypeBD(ctx);
  SetTypeSerColumns(ctx);
}

void BDmeskFormShow(shell::AppContext& ctx) {
  shell::ReadTypeBD(ctx);
  SetTypeSerColumns(ctx);
}

void Splitter1Moved(shell::AppContext& ctx, int upperHeight) {
  ctx.shell.BDSplit = upperHeight;  // SplitHeightBD
  shell::Call(ctx.Part<BDmeskHooks>().WrSplitterPos);
}

}  // namespace database
