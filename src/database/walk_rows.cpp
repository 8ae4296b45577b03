/*
 * Steps a kind's navigator through its rows with a callback at each.
 */
#include "walk_rows.h"

#include "shell/str_routines.h"
#include "table_set.h"

namespace database {

void WalkRows(shell::AppContext& ctx, quint32 bit, const std::function<bool()>& handle) {
  KindTables& k = Tables(ctx).Of(bit);
  const auto recNo = [&k] { return k.Dat.DataSet() ? k.Dat.DataSet()->Text(1) : QString(); };
  k.Nav.BtnClick(NavigatorBD::Btn::First);
  QString prev = recNo();
  // A blank field 1 after First means there is no row to hand out, so the callback is not called.
  while (!shell::RemoveSpaces(prev).isEmpty()) {
    if (handle()) return;
    k.Nav.BtnClick(NavigatorBD::Btn::Next);
    const QString cur = recNo();
    if (cur == prev) return;
    prev = cur;
  }
}

}  // namespace database
