#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// PrUnitsLine: the units line above the statistics tables and archive listings, in the report
// language ("размерность переменных: P" ...; an English line begins with its "("): the
// pressure unit of the corrector in the interface language, then temperature, flow and the
// volumes, the standard volume in kg under mass accounting.
QString PrUnitsLine(shell::AppContext& ctx);

}  // namespace dbreports
