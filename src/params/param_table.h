#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace shell {
class AppContext;
}

namespace params {

// Names of the corrector's parameters 0..184.
QString ParNameTable(int number);
// Energy captions: row 0 hour, 1 day, 2 month, 3 total.
QString EnergyCaps3(int row, int lang);

void ClearParamTable(shell::AppContext& ctx);
// True when slot 99 without blanks is not empty.
bool CorNumKnown(shell::AppContext& ctx);
// Asks for the block that starts at the link's ParamNum (one block to go, tries RepeatRS).
void RequestParam(shell::AppContext& ctx);
// Decodes the fields of an accepted block reply into the table from the link's ParamNum on
// and asks for the next block while the reading is not complete (and no memory key or
// debugger supplies the data). Returns true when it asked for one.
bool DecodeParamReply(shell::AppContext& ctx, QByteArrayView payload);
// Stores one 4-byte field as parameter `number` (the decoder's rule for that number).
void DecodeParamField(shell::AppContext& ctx, int number, QByteArrayView field);

}  // namespace params
