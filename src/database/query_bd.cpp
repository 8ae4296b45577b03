/*
 * Keeps a SELECT as a table address, a filter and a field list. Select and Clear only close the
 * query and change this description; the table is read when Open runs.
 */
#include "query_bd.h"

namespace database {

void QueryBD::Clear() {
  Close();
  hasSql_ = false;
  filter_ = {};
  fields_.clear();
}

void QueryBD::Select(const TableAddress& a, const Filter& f, const QStringList& fields) {
  Close();
  addr_ = a;
  filter_ = f;
  fields_ = fields;
  hasSql_ = true;
}

bool QueryBD::Open() {
  if (active_) return true;
  if (!hasSql_ || !addr_.IsSet()) {
    Report({0, QStringLiteral(u"запрос %1 пуст").arg(QLatin1String(name_))});
    return false;
  }
  return OpenRecords(filter_, fields_);
}

void QueryBD::Refresh() {
  if (!active_) return;
  Close();
  Open();
}

}  // namespace database
