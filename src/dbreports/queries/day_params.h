#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace dbreports {

// Group k (0 to 3) of a daily record's parameter block: the 4 bytes of the hexadecimal digit
// pairs 8k + 1 .. 8k + 8; empty when the text is shorter.
QByteArray HexBlockToBytes(const QString& text, int k);

// LdParFromDayBD: the parameters a report header prints as they stood at the start of the
// period, from the parameter block of the daily record of the day before it. The period is
// set as for BdRepDataPresent; the period texts become the day before's. With the totals from
// the daily records and a block of 32 hexadecimal digits, parameters 51, 52 and 53 become the
// texts of the three floats and the three bytes of group 4 characters 3 and 4 of parameter 1
// and character 3 of parameter 2. Anything else (totals from the hourly archive, no such
// record, a damaged block, no period button, a period that cannot be set) leaves the table.
void LdParFromDayBD(shell::AppContext& ctx);

}  // namespace dbreports
