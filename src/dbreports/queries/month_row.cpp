/*
 * Lists the corrector's monthly rows and compares their dates one by one, as the match is by month
 * and year rather than by an exact date. The callback's true ends the walk and leaves the query on
 * the matching row.
 */
#include "month_row.h"

#include "database/field_access.h"
#include "database/kinds.h"
#include "database/open_routines.h"
#include "database/walk_rows.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"
#include "shell/dates.h"

namespace dbreports {
namespace {

constexpr int kMonSlot = 4;
constexpr int kMonDate = 7;

}  // namespace

bool MonthRowExistsBD(shell::AppContext& ctx, const QString& date) {
  const QString ident = ctx.Part<reports::PrintKuRecord>().Text(reports::PrintKuRecord::DBText_IdCor);
  // An empty record number means the listing has no row to walk.
  if (!database::SelCor_nMon(ctx, ident) || database::GetFieldBD(ctx, kMonSlot, 1).isEmpty()) return false;
  bool found = false;
  database::WalkRows(ctx, database::kind::nMon, [&] {
    found = shell::SameMonthText(ctx.shell, database::GetFieldBD(ctx, kMonSlot, kMonDate), date);
    return found;
  });
  return found;
}

}  // namespace dbreports
