#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include "field_defs.h"

namespace database {

// A table as the program names it: its kind and the corrector identifier (the day stamp
// YYMMDD for the journal, empty for the registry and the gas table).
struct TableAddress {
  TableAddress() = default;
  TableAddress(quint32 k, QString id, QString st = {}) : kind(k), ident(std::move(id)), stage(std::move(st)) {}
  quint32 kind = 0;
  QString ident;
  // Appended to the file name of a table built beside its place (".part"), which is moved
  // into place only when whole; empty for the table itself.
  QString stage;
  bool IsSet() const { return kind != 0; }
  bool operator==(const TableAddress&) const = default;
};

// One field of an existing table, as the table file declares it.
struct ColumnDef {
  QString name;
  FieldType type = FieldType::None;
  int size = 0;  // characters of a text field; 0 when not limited
};

// The stored values of one record, in the table's field order.
using Row = QList<QVariant>;

// The condition of a SELECT over one table: SQL built by the program's own routines from
// field names and "?" placeholders, with every value bound, never written into the text.
struct Filter {
  QString where;  // empty: every record
  QVariantList binds;
  QString orderBy;  // a quoted field the records go by, ties by record number; empty: record number

  enum class Op { Eq, Ne, Lt, Gt, Le, Ge };
  // A field compared with a bound (stored) value.
  static Filter Compare(const QString& field, Op op, const QVariant& value);
  // A text field equal to a bound text, trailing blanks of both left out.
  static Filter SameText(const QString& field, const QString& text);
  // Both conditions; the order of either (this one's first).
  Filter And(const Filter& other) const;
  // The same condition, the records ascending by the field.
  Filter OrderedBy(const QString& field) const;
};

}  // namespace database
