/*
 * Serves the archive record menu: opening a graph and deleting the selected record. Both look the
 * archive code up in one table, where a zero chart kind rules out the graph and a null question
 * rules out deletion. Deletion notes the record number, closes the tables, finds the row again by
 * that number, and shows the tables anew.
 */
#include "arc_record_menu.h"

#include "database/bdmesk_openers.h"
#include "database/bdmesk_tabs.h"
#include "database/field_access.h"
#include "database/kinds.h"
#include "database/table_set.h"
#include "database/walk_rows.h"
#include "shell/app_context.h"

namespace polling {
namespace {

struct BazKindDef {
  int code;
  quint32 bit;
  int chartKind;  // 0: none
  const char16_t* question;
};
// For example, code 2 leads to the nHour tables and chart kind 1; code 5 can be deleted from but
// has no graph.
constexpr BazKindDef kBazKinds[] = {
    {2, database::kind::nHour, 1, u"Выделенную запись часового архива \"ном.зап.="},
    {3, database::kind::nDay, 2, u"Выделенную запись суточного архива \"ном.зап.="},
    {4, database::kind::nMon, 3, u"Выделенную запись месячного архива \"ном.зап.="},
    {5, database::kind::nChang, 0, u"Выделенную запись архива вмешательств \"ном.зап.="},
    {6, database::kind::Alarm, 0, u"Выделенную запись аварийного архива \"ном.зап.="},
    {7, database::kind::nOper, 4, u"Выделенную запись оперативного архива \"ном.зап.-"},
    {8, database::kind::nSpec, 0, u"Выделенную запись специального архива \"ном.зап.="},
    {9, database::kind::nMeas, 5, nullptr}};

const BazKindDef* Def(int code) {
  for (const BazKindDef& d : kBazKinds)
    if (d.code == code) return &d;
  return nullptr;
}

}  // namespace

bool BazGraphEnabled(shell::AppContext& ctx, int bazKind) {
  const BazKindDef* d = Def(bazKind);
  // Code 9 is refused here despite its chart kind 5, and BazGraph follows since it asks this
  // function first.
  return d && d->chartKind && bazKind != 9 && database::CanOpenWindow(ctx, QStringLiteral("TfMakeGrafMK"));
}

void BazGraph(shell::AppContext& ctx, int bazKind) {
  if (BazGraphEnabled(ctx, bazKind)) database::ShowMakeGrafMK(ctx, Def(bazKind)->chartKind);
}

bool DelArcRec(shell::AppContext& ctx, int bazKind) {
  const BazKindDef* d = Def(bazKind);
  if (!d || !d->question) return false;
  // Read before the tables are closed, because the number identifies the row later; an empty one
  // ends the call with the tables untouched.
  const QString recNo = database::GetFieldBD(ctx, bazKind, 1);
  if (recNo.isEmpty()) return false;
  const QString question = QString::fromUtf16(d->question) + database::GetFieldBD(ctx, bazKind, 6) +
                           QStringLiteral("\" Удалить?");
  if (!ctx.ui().Confirm(question)) return false;
  database::TableSet& ts = database::Tables(ctx);
  database::KindTables& k = ts.Of(d->bit);
  ts.CloseTabBD(d->bit);
  k.Dat.Bind(&k.T);
  bool deleted = false;
  if (k.T.HasAddress() && k.T.Open()) {
    database::WalkRows(ctx, d->bit, [&] {
      // Rows with another number return false; the matching row returns true whether or not it was
      // deleted.
      if (database::GetFieldBD(ctx, bazKind, 1) != recNo) return false;
      // The second confirmation comes only once the row is found, and refusing it skips Delete.
      deleted = ctx.ui().Confirm(QStringLiteral("Delete record?")) && k.T.Delete();
      return true;
    });
  }
  // Runs after a refusal or a failed open too, since the tables were closed above.
  database::ShowCorTabsBD(ctx);
  return deleted;
}

}  // namespace polling
