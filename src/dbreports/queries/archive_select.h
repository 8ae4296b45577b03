#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>
#include <initializer_list>

#include "database/store_types.h"

namespace shell {
class AppContext;
}

namespace dbreports {

// One condition on the period field of a builder: the field compared with a bound value, a
// program text ("dd.MM.yyyy", "dd.MM.yyyy HH:mm[:ss]") that the table layer's one
// conversion turns into the field's stored form.
struct PeriodBound {
  database::Filter::Op op;
  QString text;
};

// What a selection may add: a further condition (with the order it may give), the only fields
// to read (positions; the others read as empty).
struct SelectExtras {
  database::Filter also;
  QList<int> fields;
};

// The archive builders' common way: the corrector's rows of one archive kind (every row but
// the placeholder, under the bounds on the field at periodPos and the further condition; of
// hourly, daily, monthly and heat-energy rows that share a record time only the first stored) on
// the kind's query, in record-number order (or the further condition's order, ties by record
// number), the query on its first row and bound to the kind's data source; the
// kind's table left open on the corrector's table file. The table is opened through the
// kind's open routine (a missing file is created with its placeholder row) and given an
// index on the period field (and on the record time); while it stays open on the same file
// the next selection keeps it, so the file keeps its one connection. True when the first row
// has a record number.
//
// The read-books are selected the same way. With field positions given the query reads only
// those fields; the others read as empty.
//
// An empty identifier, or one that may not name a file, answers false and touches nothing; a
// bound that does not convert is reported and answers false.
bool SelArchiveRowsBD(shell::AppContext& ctx, quint32 bit, int periodPos, const QString& ident,
                      std::initializer_list<PeriodBound> bounds, const SelectExtras& extras = {});

}  // namespace dbreports
