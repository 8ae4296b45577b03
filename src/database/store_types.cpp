#include "store_types.h"

#include "sqlite_statement.h"

namespace database {

Filter Filter::Compare(const QString& field, Op op, const QVariant& value) {
  static const char* const ops[] = {"=", "<>", "<", ">", "<=", ">="};
  return {QuoteIdent(field) + u' ' + QLatin1String(ops[int(op)]) + QStringLiteral(" ?"), {value}};
}

Filter Filter::SameText(const QString& field, const QString& text) {
  return {QStringLiteral("RTRIM(") + QuoteIdent(field) + QStringLiteral(") = RTRIM(?)"), {text}};
}

Filter Filter::And(const Filter& other) const {
  if (where.isEmpty()) return other;
  if (other.where.isEmpty()) return *this;
  return {u'(' + where + QStringLiteral(") AND (") + other.where + u')', binds + other.binds};
}

}  // namespace database
