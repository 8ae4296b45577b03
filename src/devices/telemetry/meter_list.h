#pragma once
#include <QChar>
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

class TmRecord;

// The meter list: a delimited text file (normally in PLH_CSV\) whose lines hold a running
// number, the meter name, the meter type, pulses per m3, Qmax, Qmin, Qtrn and Qtrs. Every
// line, a heading included, is an entry; blanks are removed from every field but the name.

// The first non-blank character of the separator field; ";" when it has none.
QChar MeterListSeparator(const QString& field);
// Field n (from 1) of a line: it ends at the next separator or at the end of the line.
// Empty when the line has fewer than n - 1 separators.
QString MeterListField(const QString& line, QChar separator, int n);
// The file named in leFlMeter: as it stands when absolute, else below the program folder.
QString MeterListPath(shell::AppContext& ctx, const QString& name);
// cbTypeMeter := field 3 of every line (empty for a line with fewer than three separators);
// a missing file leaves the list empty.
void LoadMeterTypes(shell::AppContext& ctx, TmRecord& tm);
// The meter fields from the line of the chosen type: line number = the item index, taken
// only while its field 3 still equals the chosen text.
void MeterTypeChanged(shell::AppContext& ctx, TmRecord& tm);

}  // namespace devices
