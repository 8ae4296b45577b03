/*
 * Rebuilds archive tables of the older kinds from the newer ones, for each corrector in the
 * registry. RegenAllCors walks the registry and puts each identifier into the shared RegenState,
 * from which RegenKind takes it. RegenKind fills a staging table and moves it into place only when
 * the copy is complete. The stop flag in RegenState is checked between correctors, kinds and rows.
 */
#include "regen_tables.h"

#include "field_access.h"
#include "kinds.h"
#include "open_routines.h"
#include "queries.h"
#include "registry.h"
#include "shell/app_context.h"
#include "shell/check_list_model.h"
#include "shell/delay_ms.h"
#include "table_set.h"
#include "walk_rows.h"

namespace database {
namespace {

constexpr int kPumpEveryRows = 16;  // stop keys are handled this often while rows are copied
const QString kStage = QStringLiteral(".part");

bool CopyRows(shell::AppContext& ctx, const RegenKindDef& d) {
  TableBD& older = Tables(ctx).Of(d.older).T;
  const RegenState& st = ctx.Part<RegenState>();
  int rows = 0;
  bool ok = true;
  WalkRows(ctx, d.newer, [&] {
    // True ends the walk. The flag is tested again after it, so a stopped copy counts as failed
    // even though each row posted so far went well.
    if (st.RegenStop) return true;
    older.Insert();
    for (int f = 2; f <= d.copiedTo; ++f) SetFieldBD(ctx, d.olderSlot, f, GetFieldBD(ctx, d.newerSlot, f));
    // A zeroFrom of 0 means there is nothing to fill. For nDay, fields 2 to 27 are copied and 28
    // to 55 set to "0".
    for (int f = d.zeroFrom; d.zeroFrom && f <= d.zeroTo; ++f) SetFieldBD(ctx, d.olderSlot, f, QStringLiteral("0"));
    ok = older.Post();
    if (ok && ++rows % kPumpEveryRows == 0) shell::DelayMs(0);
    return !ok;
  });
  return ok && !st.RegenStop;
}

}  // namespace

const RegenKindDef (&RegenKinds())[7] {
  static const RegenKindDef kinds[7] = {
      {kind::nDay, kind::Day, 3, 16, 27, 28, 55},     {kind::nHour, kind::Hour, 2, 15, 25, 26, 53},
      {kind::nMon, kind::Mon, 4, 17, 27, 28, 55},     {kind::nChang, kind::Chang, 5, 18, 15, 0, 0},
      {kind::nOper, kind::Oper, 7, 21, 18, 0, 0},     {kind::nSpec, kind::Spec, 8, 22, 12, 0, 0},
      {kind::nMeas, kind::Meas, 9, 23, 15, 0, 0}};
  return kinds;
}

bool RegenKind(shell::AppContext& ctx, const RegenKindDef& d) {
  const QString id = ctx.Part<RegenState>().RegenId;
  TableSet& ts = Tables(ctx);
  const TableAddress place{d.older, id};
  const TableAddress part{d.older, id, kStage};
  // A table already in place is never overwritten, so a repeated run makes only those still
  // lacking.
  if (!IsPathIdent(id) || ts.Store().Exists(place)) return false;
  ts.Store().Remove(part);  // left by a run that did not end
  bool made = false;
  if (SelCorKind(ctx, d.newer, id)) {
    const KindInfo& info = ts.Of(d.older).info;
    OpenTableAt(ctx, part, [&ctx, &info](int field) { return ArchivePlaceholder(ctx, info, field); });
    KindTables& older = ts.Of(d.older);
    older.Dat.Bind(&older.T);
    if (ts.Store().Exists(part) && older.T.Open() && older.T.BeginRun()) {
      const bool copied = CopyRows(ctx, d);
      // EndRun stands first in the condition so that the run is ended even when the copy failed or
      // was stopped.
      made = older.T.EndRun() && copied;
    }
  }
  ts.PrepQueryBD(d.older | d.newer);
  if (made) {
    if (DbStatus e = ts.Store().MoveInto(part, place)) {
      ts.Report(*e);
      made = false;
    }
  }
  if (!made) ts.Store().Remove(part);
  KindTables& older = ts.Of(d.older);  // its names point at its place again, made or not
  older.TabPathBD = ts.Store().Location(place);
  older.T.SetAddress(place);
  return made;
}

void RegenAllCors(shell::AppContext& ctx) {
  RegenState& st = ctx.Part<RegenState>();
  ctx.Part<shell::CorCheckList>().Clear();
  SelAllMesk(ctx);
  int n = 0;
  // The first walk only counts the rows, to give the gauge its maximum before the work starts.
  WalkRows(ctx, kind::Mesk, [&n] {
    ++n;
    return false;
  });
  st.GaugeProgress = 1;
  st.GaugeMax = n;
  WalkRows(ctx, kind::Mesk, [&] {
    if (st.RegenStop) return true;
    shell::DelayMs(1);
    ++st.GaugeProgress;
    st.RegenId = MeskField(ctx, mesk::kIdentif);
    for (const RegenKindDef& d : RegenKinds()) {
      if (st.RegenStop) break;
      // The result is ignored on purpose: a kind that exists already or cannot be made does not
      // hold up the others.
      RegenKind(ctx, d);
    }
    return false;
  });
  Tables(ctx).CloseTabBD(kind::Mesk);
}

}  // namespace database
