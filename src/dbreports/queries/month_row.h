#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// MonthRowExistsBD: the monthly rows of the report window's corrector (DBText_IdCor) are
// listed (SelCor_nMon) and walked to the first whose date (position 7) lies in the month and
// year of the date text; true with the monthly query on that row. False without such a row,
// without monthly rows or without a corrector.
bool MonthRowExistsBD(shell::AppContext& ctx, const QString& date);

}  // namespace dbreports
