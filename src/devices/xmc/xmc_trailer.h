#pragma once
#include <QStringList>

namespace shell {
class AppContext;
}

namespace devices {

class TavoTMCRecord;

// The texts the trailer of the archive file keeps, in slot order: seventeen controls of
// TfTavoTM_C, then the cells of sgArc and of the sensor table sgCurParam, each column by
// column (columns 1.., in each the rows 1..).
QStringList TrailerTexts(TavoTMCRecord& rec);
// Puts the text of trailer slot n back where it came from.
void SetTrailerText(TavoTMCRecord& rec, int n, const QString& text);

// SaveWindowToFile: "$" + text, zero bytes up to 64, each at its trailer slot; the file grows
// beyond its 301 slots as needed. A text longer than a slot holds is cut.
void SaveWindowToFile(shell::AppContext& ctx);
// LoadWindowFromFile: each slot that can be read whole, without its "$" and the codes
// 0x00..0x14; slot 0 (the serial number) only when it is not empty.
void LoadWindowFromFile(shell::AppContext& ctx);

}  // namespace devices
