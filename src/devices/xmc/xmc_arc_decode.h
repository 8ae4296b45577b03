#pragma once
#include <QByteArray>
#include <QString>

namespace shell {
class AppContext;
}

namespace devices {

// True when the first two bytes of an archive record are the CRC-16 of the rest, low byte first.
bool XmcInnerCrcOk(const QByteArray& record);
// An interventions value (8 bytes) rendered by its register address; the password registers
// 0x0600..0x0650 are masked, an address the register table lacks gives the empty text.
QString XmcChgValueText(shell::AppContext& ctx, quint16 address, const QByteArray& value);

// The decoders of the archive grids of TfTavoTM_C. A record (RxPayload of the classic link)
// goes to row XmcArcRecNo + 1, a page (RxBlock) to row XmcPageNo + 1. From the controller
// (fromFile false) a record with a sound inner CRC is first stored in the archive file; a
// record whose inner CRC fails is neither shown nor stored. True when the record was shown.
bool DecodeCurArcRec(shell::AppContext& ctx, bool fromFile);
bool DecodeChgArcRec(shell::AppContext& ctx, bool fromFile);
// A page answer: the short answer or an empty page (528 x FF) marks the row "--""--"; a page
// is stored, shows its time and serial number, and its day block when the day's CRC holds.
void DecodeAlarmPage(shell::AppContext& ctx, bool fromFile);
// The sensor records of the selected sgAlArc row into sgAlSensArc, when the row's serial
// number is the one in eSerNum; otherwise the detail grid stays as it is.
void DecodeAlarmSensors(shell::AppContext& ctx);

}  // namespace devices
