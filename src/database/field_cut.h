#pragma once
#include <QSet>
#include <QString>
#include <QVariant>

#include "store_types.h"

namespace shell {
class AppContext;
}

namespace database {

// The fields whose values were found longer than the field this run: each is reported once.
struct FieldCutState {
  QSet<QString> reported;  // "<table>.<field>"
};

// The warning for a text longer than its field: table, field, its size and the value.
QString FieldCutText(const QString& table, const ColumnDef& col, const QString& value);

// Called before a value goes into a field: a text longer than the field's declared size (a
// structure file narrower than the values the writers write) is reported once per table kind
// and field, after the write run in hand; the table keeps its first `size` characters.
void ReportFieldCut(shell::AppContext& ctx, const char* table, const ColumnDef& col, const QVariant& value);

}  // namespace database
