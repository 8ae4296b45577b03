#include "archive_select.h"

#include "database/field_index.h"
#include "database/field_values.h"
#include "database/kinds.h"
#include "database/open_routines.h"
#include "database/sqlite_statement.h"
#include "database/table_set.h"
#include "shell/app_context.h"

namespace dbreports {
namespace {

using database::Filter;

// The condition of the bounds; nullopt after the report of a bound that does not convert.
std::optional<Filter> BoundsFilter(shell::AppContext& ctx, quint32 bit, int pos, std::initializer_list<PeriodBound> bounds) {
  database::TableSet& ts = database::Tables(ctx);
  const QString field = ts.Defs(bit).FieldName(pos);
  const database::FieldType type = ts.Defs(bit).TypeAt(pos);
  Filter f;
  for (const PeriodBound& b : bounds) {
    const std::optional<QVariant> v = database::ToStored(ctx.shell, type, 0, b.text);
    if (!v || v->isNull()) {
      ts.Report({0, QStringLiteral(u"'%1' - недопустимое значение поля %2").arg(b.text, field)});
      return std::nullopt;
    }
    f = f.And(Filter::Compare(field, b.op, *v));
  }
  return f;
}

// The record-time field of the kinds that hold one record per hour, day or month.
int RecordTimePos(quint32 bit) {
  namespace kind = database::kind;
  switch (bit) {
    case kind::nHour: return 18;  // hDT_Corr
    case kind::nDay:
    case kind::nMon: return 20;   // dDT_Corr, mDT_Corr
    case kind::Ed:
    case kind::Em: return 11;     // eDT_Corr, zDT_Corr
    default: return 0;
  }
}

// Of the stored rows that share a record time only the first stored counts: a table written
// before repeats were refused may hold an hour twice.
Filter FirstOfItsTime(shell::AppContext& ctx, const database::KindInfo& info) {
  const int pos = RecordTimePos(info.bit);
  if (pos == 0) return {};
  const database::FieldDefs& defs = database::Tables(ctx).Defs(info.bit);
  const QString table = database::QuoteIdent(QString::fromLatin1(info.name));
  const QString time = database::QuoteIdent(defs.FieldName(pos));
  const QString ident = database::QuoteIdent(defs.FieldName(2));
  return {QStringLiteral("NOT EXISTS (SELECT 1 FROM ") + table + QStringLiteral(" AS twin WHERE twin.") + time +
              QStringLiteral(" = ") + table + u'.' + time + QStringLiteral(" AND twin.") + ident +
              QStringLiteral(" <> '0' AND twin.rowid < ") + table + QStringLiteral(".rowid)"),
          {},
          {}};
}

}  // namespace

bool SelArchiveRowsBD(shell::AppContext& ctx, quint32 bit, int periodPos, const QString& ident,
                      std::initializer_list<PeriodBound> bounds, const SelectExtras& extras) {
  const database::KindInfo* info = database::FindKind(bit);
  const bool perCorrector = database::IsArchiveKind(bit) || bit == database::kind::BookQ;
  if (!info || !perCorrector || ident.isEmpty() || !database::IsPathIdent(ident)) return false;
  const std::optional<Filter> period = BoundsFilter(ctx, bit, periodPos, bounds);
  if (!period) return false;

  database::TableSet& ts = database::Tables(ctx);
  database::KindTables& k = ts.Of(bit);
  const database::TableAddress address{bit, ident};
  const bool keep = k.T.Active() && k.T.Address() == address;
  if (!keep) database::OpenTabKind(ctx, bit, ident);
  // PrepQueryBD, but a table open on the same file stays open.
  k.Q.Clear();
  k.Dat.Bind(&k.Q);
  if (!keep) {
    if (!ts.Store().Exists(address)) return false;
    // The indexes are made on the connection the table then opens on; a file the store cannot
    // hold is the table's to report.
    const bool held = !ts.Store().Hold(address);
    database::EnsureFieldIndex(ts.Store(), address, ts.Defs(bit).FieldName(periodPos));
    if (const int timePos = RecordTimePos(bit); timePos != 0 && timePos != periodPos)
      database::EnsureFieldIndex(ts.Store(), address, ts.Defs(bit).FieldName(timePos));
    // Opened before the query, which then reads through the table's connection.
    const bool opened = k.T.Open();
    if (held) ts.Store().Release(address);
    if (!opened) return false;
  }
  const Filter f = database::ListingFilter(*info).And(*period).And(FirstOfItsTime(ctx, *info)).And(extras.also);
  QStringList fields;
  for (int pos : extras.fields) fields << ts.Defs(bit).FieldName(pos);
  k.Q.Select(address, f, fields);
  if (!k.Q.Open()) return false;
  return !k.Q.Text(1).isEmpty();
}

}  // namespace dbreports
