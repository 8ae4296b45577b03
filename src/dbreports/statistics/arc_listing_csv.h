#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// While a CSV report file is open, the report line goes to it as its CSV form (RepLineToCsv
// with CsvDelim).
void WrRepLineCsv(shell::AppContext& ctx, const QString& line);

}  // namespace dbreports
