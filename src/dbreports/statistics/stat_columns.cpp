/*
 * Decides which statistics columns are printed, from the stored choice and the report window's
 * mode.
 */
#include "stat_columns.h"

#include "dbreports/statistics/put_set_file.h"
#include "reports/print_ku_record.h"
#include "shell/app_context.h"
#include "shell/caption_tables.h"

namespace dbreports {

QString StatColTitle(int k) { return shell::ArcColHeaders.Text(k); }

bool IsStatColOn(shell::AppContext& ctx, int k) {
  // Must come before the lookups below, since k indexes both the string and the column table.
  if (k < 0 || k >= kStatColCount) return false;
  const QString& set = ctx.Part<StatSelection>().PutSetStr;
  if (k >= set.size() || set[k] != u'1') return false;
  using R = reports::PrintKuRecord;
  return !ctx.Part<R>().Checked(R::RadioButton_Group) || kStatColumns[k].group;
}

}  // namespace dbreports
