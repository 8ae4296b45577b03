/*
 * Runs the selections on the registry, gas and archive tables and leaves their queries open for
 * the caller. Each selection first opens the table of its kind, then prepares the query, gives it
 * a filter and opens query and table together. The caller reads the rows through the shared
 * TableSet; the functions themselves return at most whether the selection succeeded. The registry
 * and gas selections run inside KeepingConnection, while the period selections check the
 * identifier and the table first.
 */
#include "queries.h"

#include "field_values.h"
#include "open_routines.h"
#include "params/units.h"
#include "registry.h"
#include "shell/app_context.h"
#include "table_set.h"
#include "walk_rows.h"

namespace database {
namespace {


QString FieldAt(shell::AppContext& ctx, quint32 bit, int pos) { return Tables(ctx).Defs(bit).FieldName(pos); }

// The query cycle on a table of one file: the query selects, then the table opens.
bool SelectFixed(shell::AppContext& ctx, quint32 bit, const Filter& f) {
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(bit);
  ts.PrepQueryBD(bit);
  k.Q.Select({bit, {}}, f);
  return ts.OpenQueryAndTable(bit);
}

bool SelectKeyed(shell::AppContext& ctx, quint32 bit, int keyField, const QString& key) {
  if (!SelectFixed(ctx, bit, Filter::Compare(FieldAt(ctx, bit, keyField), Filter::Op::Eq, key))) return false;
  const QueryBD& q = Tables(ctx).Of(bit).Q;
  // The first row is compared once more in memory, so true means an exact match of the text and
  // not merely that the filter returned something.
  return q.RecordCount() > 0 && q.Text(keyField) == key;
}

bool SelRange(shell::AppContext& ctx, quint32 bit, int datePos, const QString& ident, const QString& from,
              const QString& to) {
  const KindInfo* info = FindKind(bit);
  // The identifier becomes part of the table's address, so an empty one or one unfit for a path is
  // turned away before a table is touched.
  if (!info || ident.isEmpty() || !IsPathIdent(ident)) return false;
  TableSet& ts = Tables(ctx);
  KindTables& k = ts.Of(bit);
  OpenTabKind(ctx, bit, ident);
  // This follows OpenTabKind because the address asked about is the one now held by the kind's
  // table.
  if (!ts.Store().Exists(k.T.Address())) return false;
  const QString field = ts.Defs(bit).FieldName(datePos);
  const FieldType type = ts.Defs(bit).TypeAt(datePos);
  // The bounds are converted to the field's own type, so they compare with the stored values and
  // not as the typed text.
  const std::optional<QVariant> lo = ToStored(ctx.shell, type, 0, from);
  const std::optional<QVariant> hi = ToStored(ctx.shell, type, 0, to);
  if (!lo || !hi || lo->isNull() || hi->isNull()) {
    // One message is given even when both texts are bad, and it then quotes the first.
    ts.Report({0, QStringLiteral(u"'%1' - недопустимое значение поля %2").arg(!lo || lo->isNull() ? from : to, field)});
    return false;
  }
  ts.PrepQueryBD(bit);
  k.Q.Select(k.T.Address(), ListingFilter(*info)
                                .And(Filter::Compare(field, Filter::Op::Ge, *lo))
                                .And(Filter::Compare(field, Filter::Op::Le, *hi)));
  if (!ts.OpenQueryAndTable(bit)) return false;
  // An opened query may still hold no rows; the first field then reads as empty and the result is
  // false.
  return !k.Q.Text(1).isEmpty();
}

}  // namespace

bool SelAllMesk(shell::AppContext& ctx) {
  return Tables(ctx).KeepingConnection(kind::Mesk, {kind::Mesk, {}}, [&ctx] {
    OpenTabMesk(ctx);
    return SelectFixed(ctx, kind::Mesk,
                       Filter::Compare(FieldAt(ctx, kind::Mesk, mesk::kIdentif), Filter::Op::Ne, QStringLiteral("0")));
  });
}

bool SelAllGas(shell::AppContext& ctx) {
  return Tables(ctx).KeepingConnection(kind::Gas, {kind::Gas, {}}, [&ctx] {
    OpenTabGas(ctx);
    return SelectFixed(ctx, kind::Gas,
                       Filter::Compare(FieldAt(ctx, kind::Gas, gas::gNameGas), Filter::Op::Ne, QStringLiteral("0")));
  });
}

bool SelCorBD(shell::AppContext& ctx, const QString& ident) {
  return Tables(ctx).KeepingConnection(kind::Mesk, {kind::Mesk, {}}, [&] {
    OpenTabMesk(ctx);
    return SelectKeyed(ctx, kind::Mesk, mesk::kIdentif, ident);
  });
}

bool SelGasByName(shell::AppContext& ctx, const QString& name) {
  return Tables(ctx).KeepingConnection(kind::Gas, {kind::Gas, {}}, [&] {
    OpenTabGas(ctx);
    return SelectKeyed(ctx, kind::Gas, gas::gNameGas, name);
  });
}

void FindCorMesk(shell::AppContext& ctx, const QString& ident) {
  SelAllMesk(ctx);
  // Returning true ends the walk, which leaves the query on the matching row. Identifier "0" finds
  // nothing, as the listing leaves that row out.
  WalkRows(ctx, kind::Mesk, [&] { return MeskField(ctx, mesk::kIdentif) == ident; });
}

void FindCorMeskClose(shell::AppContext& ctx, const QString& ident) {
  FindCorMesk(ctx, ident);
  Tables(ctx).CloseTabBD(kind::Mesk);
}

bool SelRange_nMeas(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  // The number is the position of the date-time field within the kind, and it differs between the
  // three kinds; a change in a table's field order must be followed here.
  return SelRange(ctx, kind::nMeas, 5, ident, from, to);  // iDateTime
}

bool SelRange_nSpec(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  return SelRange(ctx, kind::nSpec, 11, ident, from, to);  // sDT_Corr
}

bool SelRange_nOper(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to) {
  return SelRange(ctx, kind::nOper, 14, ident, from, to);  // oDT_Corr
}

bool FlagCharSet(int position, const QString& flags) {
  // The bounds are tested before the character is read. With "101", positions 1 and 3 give true,
  // while 0, 2 and 4 give false.
  return position >= 1 && position <= flags.size() && flags[position - 1] != u'0';
}

QString VolUnitText(shell::AppContext& ctx) { return params::UnitCaption(ctx, params::IsMassAccounting(ctx) ? 3 : 2); }

}  // namespace database
