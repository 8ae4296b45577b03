#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace database {

// The registry and gas listings: every row but the placeholder, in stored order, the query
// and then the table open. The table file is created with its placeholder row when missing.
bool SelAllMesk(shell::AppContext& ctx);
bool SelAllGas(shell::AppContext& ctx);
// The registry rows of the identifier (bound, never written into the SQL); true when the
// first of them holds it. The query stays open, empty when there is none.
bool SelCorBD(shell::AppContext& ctx, const QString& ident);
// The gas rows of the name, likewise.
bool SelGasByName(shell::AppContext& ctx, const QString& name);
// The whole registry listed and its query on the row of the identifier (on the last row when
// none holds it); the registry table stays open, or is closed by FindCorMeskClose.
void FindCorMesk(shell::AppContext& ctx, const QString& ident);
void FindCorMeskClose(shell::AppContext& ctx, const QString& ident);

// A period of one corrector's measurements, special or operative records: the listing with
// the record's date-time from the first text to the second, both included. The texts are
// date-times of the program ("dd.MM.yyyy[ HH:mm[:ss]]"). True when a row was selected; a text
// that is no date-time selects nothing and is reported.
bool SelRange_nMeas(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);
bool SelRange_nSpec(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);
bool SelRange_nOper(shell::AppContext& ctx, const QString& ident, const QString& from, const QString& to);

// The character at the position (from 1) of the flag text is there and is not "0".
bool FlagCharSet(int position, const QString& flags);
// The volume unit caption in the interface language, the mass caption under mass accounting.
QString VolUnitText(shell::AppContext& ctx);

}  // namespace database
