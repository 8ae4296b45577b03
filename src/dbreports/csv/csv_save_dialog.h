#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// The archive letter of a report CSV name from the report window: "d" daily, "h" hourly,
// "o" operative, "i" instantaneous, tested in this order, the last checked one winning; empty
// when none is checked.
QString CsvKindLetter(shell::AppContext& ctx);
// The proposed name: a corrector report identifier + "_" + letter + YYMMDD ("t000815_h241226"),
// a group report "g_" + letter + YYMMDD; empty for a corrector whose identifier cannot name a
// file, or without either choice.
QString DefaultCsvName(shell::AppContext& ctx);
// The chosen name with its extension replaced by ".csv", or ".csv" added when it has none; a
// point in a folder name is no extension.
QString CsvFileName(const QString& chosen);

// The save dialog of the report window (in Stat_CSV\, the default name proposed) and the
// overwrite question; then the totals choice is kept and the file created. True when the
// report may run; a file that cannot be created is reported with its path and runs nothing.
bool SaveCsvDialog(shell::AppContext& ctx, bool totals);

}  // namespace dbreports
