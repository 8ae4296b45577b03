#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace reports {

// The parameter table kept for the run and given back afterwards (the window refreshed).
void SaveParamTable(shell::AppContext& ctx);
void RestoreParamTable(shell::AppContext& ctx);
// Parameters 51 to 53 and the method and unit characters of parameters 1 and 2 as they stood
// at the start of the report period, from the service cell of the day before in the daily
// grid. Nothing changes without such a row, or when the period cannot be set.
void LoadParamsFromDaily(shell::AppContext& ctx);
// Group k (from 0) of a hexadecimal text: characters 8k + 1 .. 8k + 8, each pair one byte;
// four zero bytes when the text is shorter or the group is not hexadecimal.
QByteArray HexGroupToBytes(const QString& text, int k);

}  // namespace reports
