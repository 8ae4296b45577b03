#pragma once
#include <QString>
#include <QStringList>

namespace shell {
class AppContext;
}

namespace devices {

class WrPpRecord;
struct PlhState;

// The subscriber lists of the PLH group write window. PLH_CSV\LIST_NAS.000 (individuals) and
// PLH_CSV\LIST_BYT.000 (communal) name, in lines 1..10, the CSV fields (from 1) that go into
// the grid's columns 1..10; the subscriber CSV's first line is a heading.

// The field number of a list line: the text before "//" without blanks; 0 when the line has
// no "//" or that text is no number.
int ListFieldNumber(const QString& line);

// PlhNasList and the list file by the radio buttons; PlhFieldMap and the column count from
// its lines 1..10. When the file exists the grid is cleared to the title row and one empty
// row and gets one more column than the lines read, titled and sized by the list kind.
void LoadListFilePLH(shell::AppContext& ctx, WrPpRecord& rec);

// One CSV line as grid cells: column 0 the row number, then each field whose number is in
// PlhFieldMap, in the order of the line; the size column gets "G" before its text and, for
// individuals, the house, house fraction and apartment keep their text before "." or ",".
QStringList ParseSubscriberLine(const PlhState& st, QStringView line, int row);
// The same cells appended to `cells`.
void AppendSubscriberCells(const PlhState& st, QStringView line, int row, QList<QString>& cells);

// The subscriber CSV of the list kind (leFlPhysical or leFlCommunal) into SG_PP, its heading
// skipped; a missing file leaves the grid empty.
void LoadSubscribersPLH(shell::AppContext& ctx, WrPpRecord& rec);

// The first grid row whose column 1 equals lePhysicalScan becomes the current row; the
// individuals' list is searched only with 10 characters or more. False when nothing was found.
bool SearchSubscriberPLH(shell::AppContext& ctx, WrPpRecord& rec);

// The radio buttons: the list file, the meter models and the subscribers loaded again, the
// meter type kept.
void ListKindChangedPLH(shell::AppContext& ctx, WrPpRecord& rec);

// The grid's title of column col for the list kind in language lang.
QString SubscriberColumnTitle(int col, bool nasList, int lang);

}  // namespace devices
