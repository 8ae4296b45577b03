/*
 * Builds SQL conditions in which field names are quoted into the text and values travel separately
 * as binds.
 */
#include "store_types.h"

#include "sqlite_statement.h"

namespace database {

Filter Filter::Compare(const QString& field, Op op, const QVariant& value) {
  // Indexed by Op, so the order must match the enum: Op::Le is 4 and gives "<=".
  static const char* const ops[] = {"=", "<>", "<", ">", "<=", ">="};
  return {QuoteIdent(field) + u' ' + QLatin1String(ops[int(op)]) + QStringLiteral(" ?"), {value}};
}

Filter Filter::SameText(const QString& field, const QString& text) {
  return {QStringLiteral("RTRIM(") + QuoteIdent(field) + QStringLiteral(") = RTRIM(?)"), {text}};
}

Filter Filter::And(const Filter& other) const {
  const QString order = orderBy.isEmpty() ? other.orderBy : orderBy;
  if (where.isEmpty()) return {other.where, other.binds, order};
  if (other.where.isEmpty()) return {where, binds, order};
  // The brackets keep an OR inside either part from regrouping, and the binds are joined in the
  // order of their placeholders.
  return {u'(' + where + QStringLiteral(") AND (") + other.where + u')', binds + other.binds, order};
}

Filter Filter::OrderedBy(const QString& field) const { return {where, binds, QuoteIdent(field)}; }

}  // namespace database
