/*
 * Turns a device line into its identifier and closes the console's database tables in one call.
 */
#include "console_items.h"

#include "archives/paged/device_lists.h"
#include "charg_record.h"
#include "database/kinds.h"
#include "database/table_set.h"
#include "params/correct_hooks.h"
#include "shell/app_context.h"
#include "shell/hooks.h"

namespace polling {

QString CorIdOfItem(shell::AppContext& ctx, int index) {
  // The index goes on unchecked; the callers in console_actions.cpp first make sure that something
  // is selected.
  return archives::LineIdent(ctx.Part<ChargRecord>().CheckListBox_ChCor.Item(index));
}

void CloseAllBD(shell::AppContext& ctx) {
  shell::Call(ctx.Part<params::CorrectHooks>().RefreshAllBD);
  database::TableSet& tables = database::Tables(ctx);
  tables.CloseTabBD(database::kind::Mesk);
  tables.CloseArcTabsBD();
}

}  // namespace polling
