#pragma once
#include <QString>

namespace shell {
class AppContext;
}

namespace archives {

class RsNewCRecord;

// The corrector identifier of the shown corrector: the device type code and the first six
// characters of StaticText1 ("000000" when shorter), left-padded with "0" to 6.
QString GetCorIdent(shell::AppContext& ctx);
// The exchange window's line of the device in hand: model name to 11, " №", number, two
// blanks, enterprise name to 32, identifier left-padded to 15.
QString DeviceListLine(shell::AppContext& ctx);
// Parts of a device line: characters 1-11 (model), the number from character 14, the last
// 10 without blanks (identifier) and the line without its last 10 characters (name).
QString ListModelName(const QString& line);
QString ListSerialNo(const QString& line);
QString LineIdent(const QString& line);
QString LineName(const QString& line);
// A serial of six characters equals the text; any other length stands at the start of the
// text alone or after one to four "0".
bool SameSerialNum(const QString& serial, const QString& text);

// Lists the page files EEx_NewC\pb_*.prb with their device lines; false when none.
bool FillDeviceLists(shell::AppContext& ctx);
// Both lists select the item with the line's identifier (0 when none).
void SelectDeviceByLine(RsNewCRecord& rec, const QString& line);
// The next device of the searched type and/or number after the last hit; -1 when none.
int FindDeviceInList(RsNewCRecord& rec);
// Loads the identification of the selected device into the parameters window; the family
// flags are cleared first when asked.
void LoadSelDevice(shell::AppContext& ctx, bool clearFamily = true);

}  // namespace archives
