/*
 * Each click asks the source for its dataset afresh, so a rebind between table and query takes
 * effect with the next click; with an unbound or closed dataset the click does nothing.
 */
#include "data_set.h"
#include "data_source.h"

namespace database {

void NavigatorBD::BtnClick(Btn b) const {
  DataSetBD* ds = source_.DataSet();
  if (!ds || !ds->Active()) return;
  switch (b) {
    case Btn::First: ds->First(); return;
    case Btn::Prior: ds->Prior(); return;
    case Btn::Next: ds->Next(); return;
    case Btn::Last: ds->Last(); return;
    case Btn::Insert: ds->Insert(); return;
    case Btn::Delete: ds->Delete(); return;
    case Btn::Edit: ds->Edit(); return;
    case Btn::Post: ds->Post(); return;
    case Btn::Cancel: ds->Cancel(); return;
    case Btn::Refresh: ds->Refresh(); return;
  }
}

}  // namespace database
