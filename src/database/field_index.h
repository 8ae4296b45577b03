#pragma once
#include <QString>

#include "store_types.h"

namespace database {

class TableStore;

// The statement of the index "ix_<field>" on one field of the table, as the file keeps it
// (without "IF NOT EXISTS") or as the program runs it.
QString FieldIndexSql(const QString& table, const QString& field, bool ifMissing);

// An index on one field of a table, made when the table has none of that name. Only the
// program's file store keeps indexes; it makes them on the connection a table holds to the
// file outside a writer's run, else on one of its own closed again before the call returns.
// A field name that is no plain identifier, a store of another kind or a failure (a read-only
// file, a writer holding the file) leaves the table as it is and answers false: an index only
// speeds up the selections, which work without it.
bool EnsureFieldIndex(TableStore& store, const TableAddress& a, const QString& field);

}  // namespace database
