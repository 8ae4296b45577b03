/*
 * Describes the three archive listings as constant tables, so that one header routine and one row
 * routine can print them all. Each table is built on the first call and handed out by reference
 * for the rest of the run, so callers may keep the reference.
 */
#include "arc_listing_layout.h"

#include "database/kinds.h"
#include "database/queries.h"
#include "reports/report_stamp.h"

namespace dbreports {

using Form = ListingCell::Form;

// The cell widths repeat the header's columns, 5 for the number, 10 for the date, 5 for the time;
// change both together or the bars no longer line up.
const ListingLayout& OperListing() {
  static const ListingLayout l{
      database::kind::nOper, 7, database::SelRange_nOper,
      "| н.п.|Дата      |Время|P         |T(град.С) |Ккорр     |Qвитрата  |Vлічильник  |",
      "| н.п.|Дата      |Время|P         |T(град.С) |Ккорр     |Qрасход   |Vсчетчик    |",
      {{6, 5}, {7, 10}, {8, 5, Form::TimeHHMM}, {9, 10, Form::Pressure, 15}, {10, 10}, {11, 10}, {12, 10}, {13, 12}},
      true, true, 101};
  return l;
}

const ListingLayout& SpecListing() {
  static const ListingLayout l{database::kind::nSpec, 8, database::SelRange_nSpec,
                               "| н.п.|Дата      |Время|поточний код  |попередній код|",
                               "| н.п.|Дата      |Время|текущий код   |предыдущий код|",
                               {{6, 5}, {7, 10}, {8, 5, Form::TimeHHMM}, {9, 14}, {10, 14}},
                               false, true, 21};
  return l;
}

// The date check is off because position 7 holds the temperature here, not a date.
const ListingLayout& MeasListing() {
  static const ListingLayout l{
      database::kind::nMeas, 9, database::SelRange_nMeas,
      "|Дата               |P       |T       |Ккорр   |Ксжим   |Qраб    |Qстд    |Батарея |стан     |",
      "|Дата               |P       |T       |Ккорр   |Ксжим   |Qраб    |Qстд    |Батарея |Состояние|",
      {{5, 18}, {6, 8, Form::Pressure, 14}, {7, 8}, {8, 8}, {9, 8}, {10, 8}, {11, 8}, {12, 8}, {13, 9}},
      true, false, 101};
  return l;
}

QString ListingHeadText(shell::AppContext& ctx, const ListingLayout& l) {
  return reports::RepText(ctx, l.headUa, l.headRu, "");
}

}  // namespace dbreports
