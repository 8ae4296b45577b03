/*
 * Opens, creates and lists the tables of a kind. SelCorKind goes through OpenTabKind to
 * OpenTableAt, which stores the address in the kind's table object and calls CreateTableAt if no
 * table exists there; only then is the query run. CreateTableAt works on that stored address, so
 * an open routine must have run before it.
 */
#include "open_routines.h"

#include "book_q.h"
#include "field_defs.h"
#include "registry.h"
#include "shell/app_context.h"
#include "shell/time_texts.h"
#include "struct_loader.h"
#include "table_set.h"

namespace database {

void OpenTableAt(shell::AppContext& ctx, const TableAddress& a, const PlaceholderValue& placeholder) {
  const KindInfo* info = FindKind(a.kind);
  if (!info) return;
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(a.kind);
  ts.CloseTabBD(a.kind);
  // Needed before CreateTableAt, which takes the field list from the kind's definitions.
  EnsureStructBD(ctx, a.kind);
  k.TabFileBD = TableFileName(*info, a.ident);
  k.TabPathBD = ts.Store().Location(a);
  k.T.SetAddress(a);
  if (!ts.Store().Exists(a)) CreateTableAt(ctx, a.kind, placeholder);
}

void CreateTableAt(shell::AppContext& ctx, quint32 bit, const PlaceholderValue& placeholder) {
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(bit);
  const TableAddress a = k.T.Address();
  TableStore& store = ts.Store();
  // An existing table is left untouched, so calling this twice adds no second placeholder row.
  if (!a.IsSet() || store.Exists(a)) return;
  // A status that holds a value is an error.
  if (DbStatus st = store.Create(a, ts.Defs(bit).Creation(k.info.limit))) {
    ts.Report(*st);
    return;
  }
  k.Dat.Bind(&k.T);
  bool written = k.T.Open() && k.T.BeginRun();
  if (written) {
    ts.NavLast(bit);
    k.T.Insert();
    // Starts at field 2; field 1 is not assigned here.
    for (int field = 2; field <= k.info.limit; ++field) k.T.SetValue(field, placeholder(field));
    k.T.Post();
    written = k.T.EndRun();
  }
  // Closed before the removal below, which deletes a table whose placeholder row was not written.
  ts.CloseTabBD(bit);
  if (!written) store.Remove(a);
}

QVariant ArchivePlaceholder(shell::AppContext& ctx, const KindInfo& k, int field) {
  // The bound keeps the shift inside 64 bits, as a larger one is undefined. The date-time mask is
  // tested first, so it wins over the texts below.
  if (field < 64 && (k.nowFields & (quint64(1) << field))) return shell::NowDateTime(ctx);
  if (k.dateTimeTexts) {
    if (field == 7) return shell::TodayText(ctx);
    const bool alarmTime = field == 15 && (k.bit == kind::nAlarmD || k.bit == kind::nAlarmH);
    if (field == 8 || alarmTime) return shell::NowHHMM2(ctx);
  }
  return QStringLiteral("0");
}

void OpenTabBD(shell::AppContext& ctx, quint32 bit, const QString& ident) {
  const KindInfo* k = FindKind(bit);
  if (!k || !IsArchiveKind(bit) || !IsPathIdent(ident)) return;
  // Capturing the context by reference works because the callback is used only during this call; k
  // points into the constant list of kinds.
  OpenTableAt(ctx, {bit, ident}, [&ctx, k](int field) { return ArchivePlaceholder(ctx, *k, field); });
}

void CreateTabBD(shell::AppContext& ctx, quint32 bit) {
  const KindInfo* k = FindKind(bit);
  if (!k || !IsArchiveKind(bit)) return;
  CreateTableAt(ctx, bit, [&ctx, k](int field) { return ArchivePlaceholder(ctx, *k, field); });
}

// The journal and unknown bits match no branch, so nothing is opened.
void OpenTabKind(shell::AppContext& ctx, quint32 bit, const QString& ident) {
  if (IsArchiveKind(bit)) OpenTabBD(ctx, bit, ident);
  else if (bit == kind::BookQ) OpenTab_BookQ(ctx, ident);
  else if (bit == kind::Mesk) OpenTabMesk(ctx);
  else if (bit == kind::Gas) OpenTabGas(ctx);
}

// For nHour this is hIdentif <> "0", which hides the placeholder row.
Filter ListingFilter(const KindInfo& k) {
  return Filter::Compare(QLatin1String(k.letter) + QStringLiteral("Identif"), Filter::Op::Ne, QStringLiteral("0"));
}

bool SelCorKind(shell::AppContext& ctx, quint32 bit, const QString& ident) {
  const KindInfo* info = FindKind(bit);
  if (!info || (!IsArchiveKind(bit) && bit != kind::BookQ) || ident.isEmpty() || !IsPathIdent(ident)) return false;
  TableSet& ts = Tables(ctx);
  return ts.KeepingConnection(bit, {bit, ident}, [&] {
    OpenTabKind(ctx, bit, ident);
    KindTables& k = ts.Of(bit);
    // Creation may have failed, and then there is nothing to query.
    if (!ts.Store().Exists(k.T.Address())) return false;
    ts.PrepQueryBD(bit);
    k.Q.Select(k.T.Address(), ListingFilter(*info));
    return ts.OpenQueryAndTable(bit);
  });
}

}  // namespace database
