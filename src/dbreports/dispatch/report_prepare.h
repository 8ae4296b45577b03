#pragma once
#include <QtGlobal>

namespace shell {
class AppContext;
}

namespace dbreports {

// PrepareBdReport: RepOutMode := mode; the printer fitted for modes 2 and 3 and the report
// file opened (their own messages), then what the chosen kind needs: the parameters of the
// registry's corrector for "Пр.пар" and "Отчет", its data for the period, the rows of a list,
// the group or corrector of statistics and protocols. True when the report is open and has
// data; every refusal after the file was opened closes it first, then says why.
bool PrepareBdReport(shell::AppContext& ctx, quint8 mode);

// PrepListReport: the object of a "Перечень" report holds data: a registry row of the filters
// for "Коррект", a gas row for "Газ", a group of the index (into CurGroup) for "Группа".
bool PrepListReport(shell::AppContext& ctx);

}  // namespace dbreports
