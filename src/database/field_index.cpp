/*
 * Builds and runs the statement that gives a table file an index on one field, provided the store
 * is the SQLite one and the table exists.
 */
#include "field_index.h"

#include <QRegularExpression>

#include "kinds.h"
#include "sqlite_statement.h"
#include "sqlite_store.h"

namespace database {
namespace {

constexpr int kIndexBusyMs = 100;  // a writer's lock is not waited for long

// Letters, digits and underscores only, with no leading digit; an empty name fails as well.
bool IsPlainName(const QString& name) {
  static const QRegularExpression rule(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  return rule.match(name).hasMatch();
}

}  // namespace

QString FieldIndexSql(const QString& table, const QString& field, bool ifMissing) {
  return QStringLiteral("CREATE INDEX ") + (ifMissing ? QStringLiteral("IF NOT EXISTS ") : QString()) +
         QuoteIdent(QStringLiteral("ix_") + field) + QStringLiteral(" ON ") + QuoteIdent(table) + u'(' + QuoteIdent(field) +
         u')';
}

bool EnsureFieldIndex(TableStore& store, const TableAddress& a, const QString& field) {
  const KindInfo* k = FindKind(a.kind);
  auto* sqlite = dynamic_cast<SqliteTableStore*>(&store);
  if (!k || !IsPlainName(field) || !sqlite || !store.Exists(a)) return false;
  // The result is negated: a set result from ExecWaiting means failure. An index that already
  // exists counts as success through IF NOT EXISTS.
  return !sqlite->ExecWaiting(a, FieldIndexSql(QLatin1String(k->name), field, true), kIndexBusyMs);
}

}  // namespace database
